/*
 * Fills one shared, changeable set of values from build macros on first use.
 */
#include "Classes/core/BuildSettings.h"

BuildSettings& BuildSettings::get()
{
    static BuildSettings settings{BRIVANTA_LOGIN_SERVER, BRIVANTA_PAY_SERVER, BRIVANTA_ANALYTICS_KEY};
    return settings;
}
