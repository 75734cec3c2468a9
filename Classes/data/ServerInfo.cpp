/*
 * Copies one game server's id, name, request domain and status out of an answer.
 */
#include "Classes/data/ServerInfo.h"

#include "Classes/data/Fields.h"

using namespace engine;

void ServerInfo::loadFromValue(const Json& json)
{
    fields::always(json, "server", server);
    fields::always(json, "s_name", s_name);
    fields::always(json, "domain", domain);
    fields::always(json, "server_status", server_status);
}
