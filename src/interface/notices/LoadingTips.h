#pragma once

#include "engine/ui/Text.h"
#include "interface/transitions/Transition.h"

#include <deque>

namespace TarnwickFPSRuntime::UIModules::UIElements {

/// Shows one hint after another, in order or at random.
class LoadingTips final : public engine::Component {
public:
    enum class ShowMethod { OnEnable, Manually };
    enum class FetchType { Sequental, Random };
    friend engine::EnumNames NamesOf(ShowMethod) { return "OnEnable Manually"; }
    friend engine::EnumNames NamesOf(FetchType) { return "Sequental Random"; }

    class Tip {
    public:
        static void Describe(engine::TypeBuilder<Tip>& type);

        explicit Tip(std::string text = {}, float time = 0.0f) : text(std::move(text)), time(time) {}

        /// Only the texts count.
        bool Equals(const Tip& other) const { return text == other.text; }

        const std::string& GetText() const { return text; }
        void SetText(std::string value) { text = std::move(value); }
        float GetTime() const { return time; }
        void SetTime(float value) { time = value; }

    private:
        std::string text;
        float time; ///< The scaled seconds that it stays, between its fades.
    };

    static void Describe(engine::TypeBuilder<LoadingTips>& type);

    /// Starts over, also if it is running: from the first tip, or from a random one. Without tips nothing happens.
    void ShowTips();
    /// Leaves the present text.
    void Pause() { coroutineObject.Stop(); }

    ShowMethod GetShowMethod() const { return showMethod; }
    void SetShowMethod(ShowMethod value) { showMethod = value; }
    FetchType GetFetchType() const { return fetchType; }
    void SetFetchType(FetchType value) { fetchType = value; }
    engine::Ref<engine::Text> GetTextComponent() const { return text; }
    void SetTextComponent(engine::Ref<engine::Text> value) { text = value; }
    int GetBufferSize() const { return bufferSize; }
    void SetBufferSize(int value) { bufferSize = value; }
    const std::vector<Tip>& GetTips() const { return tips; }
    void SetTips(std::vector<Tip> value) { tips = std::move(value); }

private:
    void OnEnable() override;

    engine::Routine Rotate();
    engine::Routine Show(Tip tip);
    /// Notes a random pick; false if its text was shown too recently.
    bool TryRemember(const Tip& tip);

    ShowMethod showMethod = ShowMethod::OnEnable;
    FetchType fetchType = FetchType::Random;
    engine::Ref<engine::Text> text;
    engine::Ref<Animation::Transition> transition; ///< Optional.
    int bufferSize = 0;                            ///< How many recent texts a random pick avoids; never all of them.
    std::vector<Tip> tips;

    std::deque<std::string> buffer; ///< Oldest first.
    CoreModules::CoroutineObject<> coroutineObject{this};
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements
