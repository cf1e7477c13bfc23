#pragma once
// The splash screen shown while the text loads: a picture above a captioned panel.

#include <QWidget>

namespace lexaro::reader {

class SplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit SplashScreen(QWidget* parent = nullptr);

    // Shows the screen centred and paints it at once.
    void showNow();
};

}  // namespace lexaro::reader
