#pragma once
// A captioned edit box: a single-line edit framed by a group box whose caption sits on the
// frame. Always 42 high and at least 70 wide; the edit is 10 narrower than the box.

#include <QGroupBox>
#include <functional>

class QLineEdit;

namespace lexaro::search {

class GBEdit : public QGroupBox {
    Q_OBJECT
public:
    // The key and the character come by reference: a handler may change them, and a
    // character set to 0 (or a key set to 0) is swallowed.
    using KeyDownHandler = std::function<void(GBEdit* sender, int& key, Qt::KeyboardModifiers shift)>;
    using KeyPressHandler = std::function<void(GBEdit* sender, QChar& key)>;

    static constexpr int kHeight = 42;
    static constexpr int kMinimumWidth = 70;

    explicit GBEdit(QWidget* owner = nullptr);

    QString Text() const;
    void setText(const QString& text);
    // Focus to the box and then to its edit, so typing goes to the edit.
    void SetFocus();
    // The inner edit, sized to the box first: Qt holds back resize events of hidden widgets.
    QLineEdit* edit() const;

    KeyDownHandler OnKeyDown;
    KeyPressHandler OnKeyPress;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitEdit() const;

    QLineEdit* edit_ = nullptr;
};

}  // namespace lexaro::search
