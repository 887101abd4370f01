/*
 * Tries out the animated number and percentage displays, one button for each. Both go through
 * CountUp, which runs the value from start to target and hands every step to a writer; the writers
 * differ only in the text helper they call. A third button prints where the second panel stands on
 * the canvas.
 */
#pragma once

#include "labs/Lab.h"
#include "ui/TextProcessorHelper.h"

namespace tollivar {

// The number and percentage displays, counting up.
class TestMorv : public Lab {
public:
    using Lab::Lab;

    void Start() override {
        // A float can hold this target exactly: between 2^26 and 2^27 floats lie 8 apart, and
        // 123,456,792 is 8 times 15,432,099. A neighbouring whole number would be rounded.
        OnClick("Button_NumberAnim", [this] { NumberAnim(TestPanel, 0, 123'456'792.0f, 2, true); });
        OnClick("Button_PercentageAnim", [this] { PercentageAnim(TestPanel2, 0, 0.5678f, 2, true); });
        OnClick("Button_tesjff", &TestMorv::tesjff);
    }

    void NumberAnim(const Widget& panel, float start, float target, float seconds, bool punch) const {
        CountUp(panel, start, target, seconds, punch, [panel](float value) {
            // The cast cuts off the fraction, so 1234.9 is written as 1234.
            TextProcessorHelper::NumberProcessor(static_cast<std::int64_t>(value), panel);
        });
    }
    void PercentageAnim(const Widget& panel, float start, float target, float seconds, bool punch) const {
        CountUp(panel, start, target, seconds, punch,
                [panel](float value) { PercentageProcessor_ForAnim(value, panel, false); });
    }

    static void NumberProcessor_ForAnim(std::int64_t value, const Widget& panel, bool wantsSign) {
        TextProcessorHelper::NumberProcessor(value, panel, wantsSign);
    }
    // Static, so the writer above can call it while capturing nothing but the panel.
    static void PercentageProcessor_ForAnim(float value, const Widget& panel, bool wantsSign) {
        TextProcessorHelper::PercentageProcessor(value, panel, wantsSign);
    }

    void tesjff() {
        const Vec2 position = TestPanel2.CanvasPosition();
        Print(QString("(%1, %2)").arg(position.x).arg(position.y));
    }

private:
    void CountUp(const Widget& panel, float start, float target, float seconds, bool punch,
                 const std::function<void(float)>& write) const {
        // Copies the writer, because the parameter is a reference that may be gone once CountUp
        // returns, while the count is still running.
        const auto step = [this, write](double value) {
            // Printed at every step, so the log shows how often the count is updated.
            Print("1");
            write(static_cast<float>(value));
        };
        // The punch is chained behind the count, so it lands when the target is reached.
        Sequence().Append(panel.Count(start, target, seconds, step).Eased(Ease::OutExpo)).Then([panel, punch] {
            if (punch) panel.PunchScale(0.1f);
        });
    }

    Widget TestPanel = Find("TestPanel");
    Widget TestPanel2 = Find("TestPanel2");
};

}  // namespace tollivar
