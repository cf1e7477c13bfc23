#pragma once
// The splash screen shown while the text loads: a picture above a captioned panel.

#include <QPointer>
#include <QWidget>

class QTimer;

namespace lexaro::reader {

class SplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit SplashScreen(QWidget* parent = nullptr);

    // Shows the screen centred; firstPainted follows once it is on the screen.
    void showNow();

signals:
    void firstPainted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool painted_ = false;
};

// Removes an attached splash screen on the third tick of a one-second timer "Tm" that starts
// with the main window.
class SplashTimer : public QObject {
    Q_OBJECT
public:
    static constexpr int kSplashTicks = 2;  // the splash goes on the tick after this many

    explicit SplashTimer(QObject* parent);
    void attach(QWidget* splash) { splash_ = splash; }

private:
    void TmTimer();

    QTimer* Tm_ = nullptr;
    int SplashTicks_ = 0;
    QPointer<QWidget> splash_;
};

}  // namespace lexaro::reader
