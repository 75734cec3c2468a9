// The request catalogue: compounding, exchanges and boxes.
#include "Classes/core/GameRequest.h"

using door::Holdings;

// Asks about one formula without using it, hence Unchanged; compound2() is the call that acts.
void GameRequest::formula2Info(int fid, Reply reply)
{
    sendToServer("/comp/formula", "formula2", Holdings::Unchanged, reply, Form::withToken().add("fid", fid));
}

// Takes the same four fields as equipCompound() but goes to another path under another tag, so the
// two can't stand in for each other. `buy` is sent even when it is 0.
void GameRequest::compound2(int type, int eid, int fid, int buy, Reply reply)
{
    sendToServer("/comp/compPurple", "compound2", Holdings::MayChange, reply,
                 Form::withToken().add("type", type).add("eid", eid).add("fid", fid).add("buy", buy));
}

// A zero `fid` or `id` means not given, and its key is left out. For example, type 7, fid 12 and
// id 0 send "type=7&fid=12" after the token, with no "id" at all.
void GameRequest::equipCompoundInfo(int type, int fid, int id, Reply reply)
{
    sendToServer("/props/index", "equipCompoundInfo", Holdings::Unchanged, reply,
                 Form::withToken().add("type", type).addIf(fid != 0, "fid", fid).addIf(id != 0, "id", id));
}

void GameRequest::equipCompound(int type, int eid, int fid, int buy, Reply reply)
{
    sendToServer("/props/blueToPurple", "equipCompound", Holdings::MayChange, reply,
                 Form::withToken().add("type", type).add("eid", eid).add("fid", fid).add("buy", buy));
}

void GameRequest::fragFormulaInfo(Reply reply)
{
    sendToServer("/props/excIndex", "fragFormulaInfo", Holdings::Unchanged, reply);
}

// Type and team go out as "type" and "team_id"; the answer carries a different tag from
// fragFormulaInfo(), which only asks.
void GameRequest::excFormula(int type, int teamId, Reply reply)
{
    sendToServer("/props/excFormula", "excFormula", Holdings::MayChange, reply,
                 Form::withToken().add("type", type).add("team_id", teamId));
}

// Shares its path and tag with exchangeGuide(), so a handler can't tell from the tag which of the
// two was sent.
void GameRequest::exchange(int type, Reply reply)
{
    sendToServer("/card/exchange", "exchange", Holdings::MayChange, reply, Form::withToken().add("type", type));
}

// Differs from exchange() only in the extra "guide" key, which is written whatever its value, 0
// included. Call exchange() to leave the key out.
void GameRequest::exchangeGuide(int type, Reply reply, int guide)
{
    sendToServer("/card/exchange", "exchange", Holdings::MayChange, reply,
                 Form::withToken().add("type", type).add("guide", guide));
}

void GameRequest::assignUI(int type, Reply reply)
{
    sendToServer("/frag/excUi", "assignExchangeUI", Holdings::Unchanged, reply, Form::withToken().add("type", type));
}

// The three assign calls that act differ in what they name: a fragment needs type and id, a
// formula needs `fid` as well, and a card needs its id alone. Each has its own path and tag.
void GameRequest::assignFrag(int type, int id, Reply reply)
{
    sendToServer("/frag/excFrag", "assignExchangeFrag", Holdings::MayChange, reply,
                 Form::withToken().add("type", type).add("id", id));
}

void GameRequest::assignFormula(int type, int id, int fid, Reply reply)
{
    sendToServer("/frag/excFormula", "assignExchangeFormula", Holdings::MayChange, reply,
                 Form::withToken().add("type", type).add("id", id).add("fid", fid));
}

void GameRequest::assignCard(int id, Reply reply)
{
    sendToServer("/frag/excCard", "assignExchangeCard", Holdings::MayChange, reply, Form::withToken().add("id", id));
}

// Has its own path and tag, apart from exchange(), though both send just a type.
void GameRequest::pointsExchange(int type, Reply reply)
{
    sendToServer("/points/pointsExchange", "pointsExchange", Holdings::MayChange, reply,
                 Form::withToken().add("type", type));
}

// The form holds one box id and no count. Marked MayChange, so the reveals of later requests wait
// for its answer.
void GameRequest::openBox(int id, Reply reply)
{
    sendToServer("/box/openBox", "openBox", Holdings::MayChange, reply, Form::withToken().add("id", id));
}
