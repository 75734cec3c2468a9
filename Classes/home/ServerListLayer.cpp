/*
 * Shows the servers as a scrolling list under the name of the current one, and carries the
 * player's pick back to the login screen. A tap on a row puts its server in selectedServer and its
 * name in the label; confirm then gives the pick to Session and has the login screen refresh. Both
 * buttons end in close, which asks the parent to close the popup. That parent must be a
 * LoginLayer, as it is cast to one.
 */
#include "Classes/home/ServerListLayer.h"

#include "Classes/core/Core.h"
#include "Classes/core/Session.h"
#include "Classes/data/DataCenter.h"
#include "Classes/home/LoginLayer.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/PopIn.h"

using namespace engine;

namespace {

constexpr int kLightTag = 123;
constexpr Size kListSize{482, 410};
/// By "server_status", from 1: new, busy, under maintenance.
constexpr const char* kStatusIcons[] = {"serverlist/xin.png", "serverlist/bao.png", "serverlist/wei.png"};

} // namespace

void ServerListLayer::onEnter()
{
    Layer::onEnter();
    shieldTouches();
    Sprite* panel = page::addGround(*this, "serverlist/bg.png", page::kCreamShade, {.at = getCentre()});
    // There may be no current server yet. The label is made all the same, with no words, because
    // serverTouchEvent writes to it.
    const ServerInfo* current = DataCenter::getInstance()->currentServer;
    currentLabel = panel->place(Label::create(current ? current->s_name : "", font::trebuchet(26)),
                                {.at = {panel->getWidth() / 2, 600}});
    buildList(*panel);
    page::placeButton(*panel, {"serverlist/btn_ok.png", "serverlist/btn_ok_f.png", "确定"}, {.at = {154, 60}})
        ->onTap({this, &ServerListLayer::confirm});
    page::placeButton(*panel, {"serverlist/btn_back.png", "serverlist/btn_back_f.png", "返回"}, {.at = {394, 60}})
        ->onTap({this, &ServerListLayer::close});
    popIn(*panel);
}

void ServerListLayer::onExit()
{
    Layer::onExit();
    for (const char* name : {"bg", "btn_long", "btn_long_f", "btn_ok", "btn_ok_f", "btn_back", "btn_back_f"})
        textures::evict(format("serverlist/%s.png", name));
    for (const char* path : kStatusIcons)
        textures::evict(path);
}

void ServerListLayer::buildList(Node& panel)
{
    ListView* listView = panel.place(ListView::create(kListSize), {.at = {34, 130}});
    listView->setBounces(true);
    listView->setItemMargin(26);
    for (ServerInfo* server : DataCenter::getInstance()->servers)
        listView->addItem(buildRow(server));
}

// The row carries its server as its user object, from which serverTouchEvent learns what was
// tapped. Statuses count from 1 and the icons from 0, so status 2 takes kStatusIcons[1]; a status
// outside 1 to 3 gets no icon.
Widget* ServerListLayer::buildRow(ServerInfo* server)
{
    log("name:%s,serverid:%s", server->s_name.c_str(), server->server.c_str());
    Button* row = Button::create("serverlist/btn_long.png", "serverlist/btn_long_f.png");
    // Without its picture a row spans the list, a fingertip high, so that it can be tapped and its status icon keeps
    // clear of the name.
    row->setContentSize({kListSize.width, Widget::kFingerWidth});
    row->setUserObject(server);
    row->onTap({this, &ServerListLayer::serverTouchEvent});
    // A long list of servers builds the rows' words near the screen only.
    row->buildWhenSeen([row, server] {
        row->place(Label::create(server->s_name, font::trebuchet(30, {68, 0, 0})), {.at = row->getCentre()});
        if (server->server_status >= 1 && server->server_status <= std::ssize(kStatusIcons))
            row->place(ImageView::create(kStatusIcons[server->server_status - 1]),
                       {.at = {row->getWidth() - 60, row->getHeight() / 2}});
    });
    return row;
}

// Notes the pick and shows it; the session keeps its server until confirm.
void ServerListLayer::serverTouchEvent(Widget* row)
{
    selectedServer = row->getUserObject<ServerInfo>();
    currentLabel->setText(selectedServer->s_name);
    showLight();
}

void ServerListLayer::showLight()
{
    // The track outlasts its light, so the last one is cleared here; quick taps would otherwise
    // pile up tracks.
    removeChildByTag(kLightTag);
    Layout* track = place(Layout::create({506, 64}), {.at = {72, 808}, .tag = kLightTag});
    track->setClipping(true);
    const float y = track->getHeight() / 2;
    Sprite* light = track->place(Sprite::create("animation/light.png"), {.at = {0, y}, .anchor = Anchor::Left});
    // The light is anchored by its left edge, so it stops where its right edge meets the track's:
    // one 100 wide stops at 506 - 100 = 406. Without its picture there is nothing to move.
    if (light)
        light->run(sequence(moveTo(0.3f, {track->getWidth() - light->getWidth(), y}), removeSelf()));
}

void ServerListLayer::confirm()
{
    // With no row tapped, the button just closes the popup and the session's server stays.
    if (selectedServer) {
        Session::chooseServer(selectedServer);
        as<LoginLayer>(getParent())->refreshCurServer();
    }
    close();
}

// Runs a sixtieth of a second after close, outside the tap handler of the button that asked for
// it.
void ServerListLayer::delayClose()
{
    as<LoginLayer>(getParent())->closeServerLayer();
}
