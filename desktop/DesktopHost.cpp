#include "desktop/DesktopHost.h"

#include "Classes/core/BuildSettings.h"
#include "Classes/core/Envelope.h"
#include "Classes/core/GameRequest.h"
#include "Classes/core/Logging.h"
#include "Classes/data/DataCenter.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Strings.h"
#include "engine/scene/Director.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <fstream>
#include <random>

using namespace engine;

namespace desktop {
namespace {

DesktopHost* currentHost = nullptr;
/// Above all that the game shows.
constexpr int kSheetOrder = 1000;

std::string loadDeviceId(const std::filesystem::path& folder)
{
    if (folder.empty())
        return "desktop";

    const std::filesystem::path file = folder / "device-id";
    std::string id;
    if (std::ifstream(file) >> id && std::ranges::all_of(id, [](unsigned char c) { return std::isxdigit(c); }))
        return id;

    // Not the engine's dice: two players with the same seed must not share an account.
    std::random_device dice;
    id = format("%08x%08x%08x%08x", dice(), dice(), dice(), dice());
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (!(std::ofstream(file) << id << std::endl))
        warn("cannot write %s: this account will be lost when the game ends", file.c_str());
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 ignored);
    return id;
}

void openSystemBrowser(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        warn("cannot open a browser: %s", maskSecrets(SDL_GetError()).c_str());
}

/// Tells the game of a purchase once the practice server has booked it. Any other server knows no such route.
class Receipt : public Object {
public:
    Receipt(Callback<> report, Callback<> closed) : report(std::move(report)), closed(std::move(closed)) {}

    void respCallback(const HttpResponse& response)
    {
        // The platform's screen closes before it reports, as a phone's does.
        closed();
        const auto answer = Envelope::read(response);
        if (answer && answer->json["code"].isInteger() && answer->succeeded())
            report();
        else
            warn("no purchase was made: on a desktop, only the practice server takes payments");
    }

private:
    Callback<> report;
    Callback<> closed;
};

} // namespace

DesktopHost* DesktopHost::current()
{
    return currentHost;
}

DesktopHost::DesktopHost(const std::filesystem::path& dataFolder)
    : browser(openSystemBrowser), paidTopUp([](const std::string& order) { HostCallbacks::qqPaySuccess(order); }),
      deviceId(loadDeviceId(dataFolder))
{
    currentHost = this;
}

DesktopHost::~DesktopHost()
{
    scheduler().unscheduleAll(this);
    if (currentHost == this)
        currentHost = nullptr;
}

PlatformCredentials DesktopHost::getCredentials(Platform platform) const
{
    const std::string name = platform == Platform::QQ ? "qq" : "wx";
    const std::string account = name + '-' + deviceId;
    return {.openKey = "key-" + account,
            .openId = account,
            .payToken = "pay-" + account,
            .pf = "desktop-" + name,
            .pfKey = "pf-" + account};
}

void DesktopHost::logIn(Platform platform)
{
    // A platform's screen covers the game. A second login would swap the account under a session that has begun.
    if (std::exchange(loggingIn, true))
        return;
    after(login.seconds, [this, platform] {
        loggingIn = false;
        if (login.cancels)
            HostCallbacks::loginCancel();
        else if (platform == Platform::QQ)
            HostCallbacks::qqLoginSuccess(getCredentials(platform));
        else
            HostCallbacks::wxLoginSuccess(getCredentials(platform));
    });
}

void DesktopHost::topUp(int amount, std::string order)
{
    pay("/platform/topUp", amount, [order = std::move(order)] {
        if (DesktopHost* host = current())
            host->paidTopUp(order);
    });
}

void DesktopHost::buyMonthCard(int amount)
{
    pay("/platform/monthCard", amount, HostCallbacks::updateUserInfo);
}

void DesktopHost::pay(const char* path, int amount, Callback<> report)
{
    const DataCenter& store = *DataCenter::getInstance();
    if (!store.currentServer)
        return;
    // A second payment would be a second purchase that the player never saw: his first covers the game.
    if (std::exchange(paying, true)) {
        log("host: a payment is open already");
        return;
    }

    Form form;
    form.add("openid", store.openId)
        .add("openkey", store.openKey)
        .add("sid", store.currentServer->server)
        .add("amount", amount);
    after(payment.seconds, [this, path, form, report] {
        if (payment.cancels) {
            paying = false;
            return;
        }
        // While the platform takes the payment its screen covers the game, as a phone's does, until it answers.
        cover();
        // The answer may come after this host is gone.
        const auto closed = [] {
            if (DesktopHost* host = current()) {
                host->paying = false;
                host->uncover();
            }
        };
        Callback<> reports = report;
        if (payment.repeatsAfter >= 0)
            reports = [report, again = payment.repeatsAfter] {
                report();
                if (DesktopHost* host = current())
                    host->after(again, report);
            };
        GameRequest::getInstance()->send(BuildSettings::get().payServer + path, "", door::Holdings::MayChange,
                                         makeRef<Receipt>(reports, closed).get(), form);
    });
}

void DesktopHost::cover()
{
    if (Scene* scene = runningScene()) {
        sheet = Node::create();
        sheet->shieldTouches();
        sheet->listenToKeys([](int) {});
        scene->addChild(sheet, kSheetOrder);
    }
}

void DesktopHost::uncover()
{
    if (sheet)
        sheet->removeFromParent();
    sheet = nullptr;
}

void DesktopHost::openPage(const std::string& url)
{
    // A listed server's address may come without a scheme, which means http here as it does for a request.
    const std::string_view authority = std::string_view(url).substr(0, url.find('/'));
    const std::size_t colon = authority.find(':');
    const bool startsWithHost = !url.empty() && std::isalnum(static_cast<unsigned char>(url.front())) &&
                                (colon == authority.npos || std::isdigit(static_cast<unsigned char>(url[colon + 1])));

    if (url.starts_with("http://") || url.starts_with("https://"))
        browser(url);
    else if (startsWithHost)
        browser("http://" + url);
    else
        warn("refusing to open %s: not a web address", maskSecrets(url).c_str());
}

void DesktopHost::note(const std::string& call)
{
    logMasked("host: ", call);
    onCall(call);
}

void DesktopHost::after(float seconds, Callback<> step)
{
    scheduler().scheduleOnce(this, std::to_string(++steps).c_str(), seconds, [step] { step(); });
}

} // namespace desktop
