// What the login server knows: the game servers, and the account.
#pragma once

#include "Classes/data/BaseModel.h"

#include <string>

class ServerInfo : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    std::string server; ///< its id
    std::string s_name;
    int server_status = 0; ///< 1 new, 2 busy, 3 under maintenance
    std::string domain;    ///< what every request's path is appended to
};

/// No answer fills it.
class UserInfo : public BaseModel {
public:
    std::string account;
    std::string passwd;
};
