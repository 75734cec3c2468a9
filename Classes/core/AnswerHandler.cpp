/*
 * Gives both halves an empty default, so a screen overrides just the half it needs, and runs the
 * store half before the display half.
 */
#include "Classes/core/AnswerHandler.h"

using namespace engine;

void AnswerHandler::storeAnswer(const std::string&, const std::string&, const Json&) {}

void AnswerHandler::parseData(const std::string&, const std::string&, const Json&) {}

void AnswerHandler::handOn(const HttpRequest& request, const Json& json)
{
    storeAnswer(request.body, request.tag, json);
    parseData(request.body, request.tag, json);
}
