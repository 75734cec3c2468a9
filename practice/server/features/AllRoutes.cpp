// The list of features.
#include "practice/server/core/Routes.h"

namespace practice {

void addLogin(Routes& routes);
void addStamina(Routes& routes);
void addConfiguration(Routes& routes);

Routes allRoutes()
{
    Routes routes;
    addLogin(routes);
    addStamina(routes);
    addConfiguration(routes);
    return routes;
}

} // namespace practice
