// The request catalogue: compounding, exchanges and boxes.
#include "Classes/core/GameRequest.h"

void GameRequest::formula2Info(int fid, Reply reply)
{
    sendToServer("/comp/formula", "formula2", reply, Form::withToken().add("fid", fid));
}

void GameRequest::compound2(int type, int eid, int fid, int buy, Reply reply)
{
    sendToServer("/comp/compPurple", "compound2", reply,
                 Form::withToken().add("type", type).add("eid", eid).add("fid", fid).add("buy", buy));
}

void GameRequest::equipCompoundInfo(int type, int fid, int id, Reply reply)
{
    sendToServer("/props/index", "equipCompoundInfo", reply,
                 Form::withToken().add("type", type).addIf(fid != 0, "fid", fid).addIf(id != 0, "id", id));
}

void GameRequest::equipCompound(int type, int eid, int fid, int buy, Reply reply)
{
    sendToServer("/props/blueToPurple", "equipCompound", reply,
                 Form::withToken().add("type", type).add("eid", eid).add("fid", fid).add("buy", buy));
}

void GameRequest::fragFormulaInfo(Reply reply)
{
    sendToServer("/props/excIndex", "fragFormulaInfo", reply);
}

void GameRequest::excFormula(int type, int teamId, Reply reply)
{
    sendToServer("/props/excFormula", "excFormula", reply, Form::withToken().add("type", type).add("team_id", teamId));
}

void GameRequest::exchange(int type, Reply reply)
{
    sendToServer("/card/exchange", "exchange", reply, Form::withToken().add("type", type));
}

void GameRequest::exchangeGuide(int type, Reply reply, int guide)
{
    sendToServer("/card/exchange", "exchange", reply, Form::withToken().add("type", type).add("guide", guide));
}

void GameRequest::assignUI(int type, Reply reply)
{
    sendToServer("/frag/excUi", "assignExchangeUI", reply, Form::withToken().add("type", type));
}

void GameRequest::assignFrag(int type, int id, Reply reply)
{
    sendToServer("/frag/excFrag", "assignExchangeFrag", reply, Form::withToken().add("type", type).add("id", id));
}

void GameRequest::assignFormula(int type, int id, int fid, Reply reply)
{
    sendToServer("/frag/excFormula", "assignExchangeFormula", reply,
                 Form::withToken().add("type", type).add("id", id).add("fid", fid));
}

void GameRequest::assignCard(int id, Reply reply)
{
    sendToServer("/frag/excCard", "assignExchangeCard", reply, Form::withToken().add("id", id));
}

void GameRequest::pointsExchange(int type, Reply reply)
{
    sendToServer("/points/pointsExchange", "pointsExchange", reply, Form::withToken().add("type", type));
}

void GameRequest::openBox(int id, Reply reply)
{
    sendToServer("/box/openBox", "openBox", reply, Form::withToken().add("id", id));
}
