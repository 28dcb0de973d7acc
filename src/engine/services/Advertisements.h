#pragma once

#include "engine/Engine.h"

#include <functional>
#include <memory>

// What a game asks of an advertising service. The one behind it is an offline stand-in (StandInAds.h).

namespace engine {

enum class AdKind { Interstitial, Rewarded, AppOpen };

struct AdReward {
    std::string type;
    int amount = 0;
};

/// A loaded advertisement that covers the screen and pauses the game. It can be shown once. Letting go of it, also
/// inside its own handlers, is safe and does not close it.
class FullScreenAd final : public std::enable_shared_from_this<FullScreenAd> {
public:
    using RewardHandler = std::function<void(const AdReward&)>;

    FullScreenAd(AdKind kind, std::string response) : kind(kind), response(std::move(response)) {}

    Event<> OnOpened;
    Event<> OnImpression;
    /// What the showing earned the publisher, in millionths of the currency whose code follows.
    Event<std::int64_t, const std::string&> OnPaid;
    Event<> OnClicked;
    /// The game's time is running again by then.
    Event<> OnClosed;
    /// With the reason. None of the other events is raised.
    Event<const std::string&> OnFailedToOpen;

    AdKind Kind() const { return kind; }
    /// The service's description of what it served.
    const std::string& Response() const { return response; }

    bool CanShow() const { return !used; }
    /// Every event comes in a later frame. A rewarded advertisement that is watched to its end calls `onReward` just
    /// before `OnClosed`, provided that `owner` still lives.
    void Show(Ref<const Object> owner = nullptr, RewardHandler onReward = {});

private:
    AdKind kind;
    std::string response;
    bool used = false;
};

enum class BannerPlace { TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight };
inline EnumNames NamesOf(BannerPlace) {
    return "TopCenter TopLeft TopRight BottomCenter BottomLeft BottomRight";
}

/// A strip at an edge of the screen, which stays through scene loads until this is destroyed.
class BannerAd final : public Object {
public:
    BannerAd(std::string unitId, BannerPlace place) : unitId(std::move(unitId)), place(place) {}
    BannerAd(const BannerAd&) = delete;
    BannerAd& operator=(const BannerAd&) = delete;
    ~BannerAd() override;

    /// The strip appears in a later frame, unless it is hidden.
    void Load();
    void Show() { SetHidden(false); }
    void Hide() { SetHidden(true); }
    bool IsVisible() const { return loaded && !hidden; }

private:
    void SetHidden(bool value);

    std::string unitId;
    BannerPlace place;
    bool loaded = false;
    bool hidden = false;
    Ref<SceneObject> strip;
};

class Advertisements {
public:
    /// Gets the advertisement, or null and the reason.
    using LoadHandler = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

    /// Starts the service. Doing so again is harmless.
    static void Initialize();
    /// Answers in a later frame, on the main thread, provided that `owner` still lives.
    static void Load(AdKind kind, const std::string& unitId, Ref<const Object> owner, LoadHandler onLoaded);
};

} // namespace engine
