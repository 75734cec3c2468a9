// The list of features.
#include "practice/server/core/Routes.h"

namespace practice {

// Builds the one table that maps request paths to handlers. Each function declared here takes the
// shared Routes object and adds its feature's paths and hooks to it. The functions are defined
// with their features, so a declaration and a call are all that this place needs to know of them.
void addLogin(Routes& routes);
void addHome(Routes& routes);
void addLineup(Routes& routes);
void addCards(Routes& routes);
void addTraining(Routes& routes);
void addTactics(Routes& routes);
void addCompounding(Routes& routes);
void addExchanges(Routes& routes);
void addAlbums(Routes& routes);
void addStamina(Routes& routes);
void addConfiguration(Routes& routes);
void addCampaign(Routes& routes);
void addChallenges(Routes& routes);
void addActivityStages(Routes& routes);
void addLeague(Routes& routes);
void addArena(Routes& routes);
void addSkips(Routes& routes);
void addShop(Routes& routes);
void addMysteryStore(Routes& routes);
void addPayment(Routes& routes);
void addVip(Routes& routes);
void addAwards(Routes& routes);
void addFreeStamina(Routes& routes);
void addMail(Routes& routes);

// A feature takes part only if it is called here. The calls also fix the order in which hooks are
// appended: for onNewRole, the campaign's comes before the challenges', and theirs before the
// awards'.
Routes allRoutes()
{
    Routes routes;
    addLogin(routes);
    addHome(routes);
    addLineup(routes);
    addCards(routes);
    addTraining(routes);
    addTactics(routes);
    addCompounding(routes);
    addExchanges(routes);
    addAlbums(routes);
    addStamina(routes);
    addConfiguration(routes);
    addCampaign(routes);
    addChallenges(routes);
    addActivityStages(routes);
    addLeague(routes);
    addArena(routes);
    addSkips(routes);
    addShop(routes);
    addMysteryStore(routes);
    addPayment(routes);
    addVip(routes);
    addAwards(routes);
    addFreeStamina(routes);
    addMail(routes);
    return routes;
}

} // namespace practice
