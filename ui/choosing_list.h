#pragma once
// A list whose keys that move the selection count as choosing a line, as a click does.

#include <QKeyEvent>
#include <functional>

namespace lexaro::ui {

template <typename ListBase>
class ChoosingList : public ListBase {
public:
    using ListBase::ListBase;

    std::function<void()> onKeyStep;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const auto before = this->currentIndex();
        ListBase::keyPressEvent(event);
        if (this->currentIndex() != before && onKeyStep) onKeyStep();
    }
};

}  // namespace lexaro::ui
