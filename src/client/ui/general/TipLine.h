#pragma once

/// A strip for waiting screens that shows a random tip, and the next one on every tap.

#include "platform/controls/LayoutGroup.h"

namespace brannoc {

class TextBox;

class TipLine : public LayoutGroup {
public:
    static constexpr int TIP_COUNT = 13;

    TipLine(double width, double height);

private:
    void showTip(int number);

    Ref<TextBox> _text;
    int _tipNumber = 1;
};

}  // namespace brannoc
