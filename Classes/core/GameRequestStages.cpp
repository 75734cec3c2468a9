// The request catalogue: stages and competitions.
#include "Classes/core/GameRequest.h"

using door::Holdings;

// First of three listings that narrow step by step: this one needs no id, chapterList takes a
// sheet id and taskList a chapter id.
void GameRequest::sectionList(Reply reply)
{
    sendToServer("/copy/taskCopySheet", "sectionList", Holdings::Unchanged, reply);
}

void GameRequest::chapterList(int sheetId, Reply reply)
{
    sendToServer("/copy/taskCopyChapter", "chapterList", Holdings::Unchanged, reply,
                 Form::withToken().add("sheet_id", sheetId));
}

void GameRequest::taskList(int chapterId, Reply reply)
{
    sendToServer("/copy/taskCopyInfo", "taskList", Holdings::Unchanged, reply,
                 Form::withToken().add("chapter_id", chapterId));
}

// Takes the same tid field as buyTask; only the path tells the server whether to fight or to buy.
void GameRequest::exeTask(int tid, Reply reply)
{
    sendToServer("/task/taskCopyFight", "doTask", Holdings::MayChange, reply, Form::withToken().add("tid", tid));
}

void GameRequest::buyTask(int tid, Reply reply)
{
    sendToServer("/task/buyTaskFight", "buyTask", Holdings::MayChange, reply, Form::withToken().add("tid", tid));
}

void GameRequest::actOutList(Reply reply)
{
    sendToServer("/copy/actCopyInfoWrap", "actOutList", Holdings::Unchanged, reply);
}

// Narrowed by wrap_id, where actOutList sends no id; doAct goes by aid, a different field.
void GameRequest::actInnerList(int wrapId, Reply reply)
{
    sendToServer("/copy/actCopyInfo", "actInnerList", Holdings::Unchanged, reply,
                 Form::withToken().add("wrap_id", wrapId));
}

void GameRequest::doAct(int aid, Reply reply)
{
    sendToServer("/activity/actCopyFight", "doAct", Holdings::MayChange, reply, Form::withToken().add("aid", aid));
}

// An id of 0 stands for no id and leaves the field out: 7 sends id=7 beside the token, while 0
// sends the token alone, so the server is not asked for an id=0.
void GameRequest::eliteList(Reply reply, int id)
{
    sendToServer("/copy/eliteCopyInfo", "eliteCopyInfo", Holdings::Unchanged, reply,
                 Form::withToken().addIf(id != 0, "id", id));
}

void GameRequest::doElite(int eid, Reply reply)
{
    sendToServer("/elite/eliteCopyFight", "doElite", Holdings::MayChange, reply, Form::withToken().add("eid", eid));
}

// The elite2 requests go to /elitist, while eliteList and doElite use /copy and /elite. Both
// families send an eid under the same field name, so an id handed to the wrong family's method
// would go out without complaint.
void GameRequest::elite2List(Reply reply)
{
    sendToServer("/elitist/wrapInfo", "elite2wrapInfo", Holdings::Unchanged, reply);
}

void GameRequest::elite2Popup(int eid, Reply reply)
{
    sendToServer("/elitist/copyInfo", "elite2copyInfo", Holdings::Unchanged, reply, Form::withToken().add("eid", eid));
}

void GameRequest::elite2Fight(int eid, Reply reply)
{
    sendToServer("/elitist/fight", "elite2fight", Holdings::MayChange, reply, Form::withToken().add("eid", eid));
}

void GameRequest::leagueInfo(Reply reply)
{
    sendToServer("/league/index", "leagueInfo", Holdings::Unchanged, reply);
}

// The auto field is sent as 1 or left out, not sent as 0: id 4 gives id=4, and with automatic set
// also auto=1.
void GameRequest::leagueFight(int id, Reply reply, bool automatic)
{
    sendToServer("/league/leagueCup", "leagueFight", Holdings::MayChange, reply,
                 Form::withToken().add("id", id).addIf(automatic, "auto", 1));
}

void GameRequest::leagueReset(Reply reply)
{
    sendToServer("/league/resetCup", "resetCup", Holdings::MayChange, reply);
}

void GameRequest::getArenaIndex(Reply reply)
{
    sendToServer("/arena/index", "arenaIndex", Holdings::Unchanged, reply);
}

// Sends an arena_no, whereas playerInfo below sends a userid; both are plain ints, so the compiler
// cannot catch a mix-up.
void GameRequest::arenaFight(int arenaNo, Reply reply)
{
    sendToServer("/arena/arenaFight", "arenaFight", Holdings::MayChange, reply,
                 Form::withToken().add("arena_no", arenaNo));
}

void GameRequest::getArenaList(Reply reply)
{
    sendToServer("/arena/arenaList", "arenaList", Holdings::Unchanged, reply);
}

void GameRequest::arenaRule(Reply reply)
{
    sendToServer("/arena/rewardRule", "arenaRule", Holdings::Unchanged, reply);
}

void GameRequest::getArenaReward(Reply reply)
{
    sendToServer("/arena/getArenaAward", "arenaAward", Holdings::MayChange, reply);
}

// Its path lies under /user, unlike the other arena requests.
void GameRequest::buyArena(Reply reply)
{
    sendToServer("/user/buyArena", "buyArena", Holdings::MayChange, reply);
}

void GameRequest::playerInfo(int userid, Reply reply)
{
    sendToServer("/player/playerTeam", "playerInfo", Holdings::Unchanged, reply,
                 Form::withToken().add("userid", userid));
}

void GameRequest::buySkip1(Reply reply)
{
    sendToServer("/act/buyOneSkip", "skip1", Holdings::MayChange, reply);
}

// Marked MayChange like buySkip1, so it does not count as a plain read the way the listings do.
void GameRequest::skipReplay(Reply reply)
{
    sendToServer("/act/skipFight", "skipReplay", Holdings::MayChange, reply);
}
