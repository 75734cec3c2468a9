// The request catalogue: stages and competitions.
#include "Classes/core/GameRequest.h"

void GameRequest::sectionList(Reply reply)
{
    sendToServer("/copy/taskCopySheet", "sectionList", reply);
}

void GameRequest::chapterList(int sheetId, Reply reply)
{
    sendToServer("/copy/taskCopyChapter", "chapterList", reply, Form::withToken().add("sheet_id", sheetId));
}

void GameRequest::taskList(int chapterId, Reply reply)
{
    sendToServer("/copy/taskCopyInfo", "taskList", reply, Form::withToken().add("chapter_id", chapterId));
}

void GameRequest::exeTask(int tid, Reply reply)
{
    sendToServer("/task/taskCopyFight", "doTask", reply, Form::withToken().add("tid", tid));
}

void GameRequest::buyTask(int tid, Reply reply)
{
    sendToServer("/task/buyTaskFight", "buyTask", reply, Form::withToken().add("tid", tid));
}

void GameRequest::actOutList(Reply reply)
{
    sendToServer("/copy/actCopyInfoWrap", "actOutList", reply);
}

void GameRequest::actInnerList(int wrapId, Reply reply)
{
    sendToServer("/copy/actCopyInfo", "actInnerList", reply, Form::withToken().add("wrap_id", wrapId));
}

void GameRequest::doAct(int aid, Reply reply)
{
    sendToServer("/activity/actCopyFight", "doAct", reply, Form::withToken().add("aid", aid));
}

void GameRequest::eliteList(Reply reply, int id)
{
    sendToServer("/copy/eliteCopyInfo", "eliteCopyInfo", reply, Form::withToken().addIf(id != 0, "id", id));
}

void GameRequest::doElite(int eid, Reply reply)
{
    sendToServer("/elite/eliteCopyFight", "doElite", reply, Form::withToken().add("eid", eid));
}

void GameRequest::elite2List(Reply reply)
{
    sendToServer("/elitist/wrapInfo", "elite2wrapInfo", reply);
}

void GameRequest::elite2Popup(int eid, Reply reply)
{
    sendToServer("/elitist/copyInfo", "elite2copyInfo", reply, Form::withToken().add("eid", eid));
}

void GameRequest::elite2Fight(int eid, Reply reply)
{
    sendToServer("/elitist/fight", "elite2fight", reply, Form::withToken().add("eid", eid));
}

void GameRequest::leagueInfo(Reply reply)
{
    sendToServer("/league/index", "leagueInfo", reply);
}

void GameRequest::leagueFight(int id, Reply reply, bool automatic)
{
    sendToServer("/league/leagueCup", "leagueFight", reply,
                 Form::withToken().add("id", id).addIf(automatic, "auto", 1));
}

void GameRequest::leagueReset(Reply reply)
{
    sendToServer("/league/resetCup", "resetCup", reply);
}

void GameRequest::getArenaIndex(Reply reply)
{
    sendToServer("/arena/index", "arenaIndex", reply);
}

void GameRequest::arenaFight(int arenaNo, Reply reply)
{
    sendToServer("/arena/arenaFight", "arenaFight", reply, Form::withToken().add("arena_no", arenaNo));
}

void GameRequest::getArenaList(Reply reply)
{
    sendToServer("/arena/arenaList", "arenaList", reply);
}

void GameRequest::arenaRule(Reply reply)
{
    sendToServer("/arena/rewardRule", "arenaRule", reply);
}

void GameRequest::getArenaReward(Reply reply)
{
    sendToServer("/arena/getArenaAward", "arenaAward", reply);
}

void GameRequest::buyArena(Reply reply)
{
    sendToServer("/user/buyArena", "buyArena", reply);
}

void GameRequest::playerInfo(int userid, Reply reply)
{
    sendToServer("/player/playerTeam", "playerInfo", reply, Form::withToken().add("userid", userid));
}

void GameRequest::buySkip1(Reply reply)
{
    sendToServer("/act/buyOneSkip", "skip1", reply);
}

void GameRequest::skipReplay(Reply reply)
{
    sendToServer("/act/skipFight", "skipReplay", reply);
}
