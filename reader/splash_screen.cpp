/*
 * Builds a small frameless window with a picture over a captioned panel, and times its removal.
 * SplashScreen lays itself out at a fixed size and reports its first paint once through
 * firstPainted. SplashTimer starts counting when it is constructed, not when a splash is attached,
 * and hides and deletes the attached widget when its count runs out. The two classes meet only
 * through attach(), which takes a plain widget.
 */
#include "reader/splash_screen.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "forms/icons.h"
#include "ui/colour_value.h"
#include "ui/theme.h"

namespace lexaro::reader {
namespace {

constexpr QSize kClientSize(176, 276);
constexpr QSize kPictureSize(172, 245);
constexpr int kPanelHeight = 27;
constexpr int kCaptionPixels = 15;

// 15 px bold, smaller only where the desktop's font is too wide for the panel.
QFont captionFont(QFont font, const QString& text, int width) {
    font.setBold(true);
    // Tries 15 px down to 9 px and stops at the first size that fits; if none does, the font stays
    // at 9 px and the caption may be cut.
    for (int pixels = kCaptionPixels; pixels > 8; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(text) <= width) break;
    }
    return font;
}

}  // namespace

SplashScreen::SplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("SplashScreen"));
    setFixedSize(kClientSize);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(QRect(QPoint(2, 2), kPictureSize));
    picture->setPixmap(forms::splashPicture());
    picture->setScaledContents(true);  // stretched to its place

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    // The panel starts at 276 - 27 = 249, two pixels below the picture, which ends at 2 + 245 =
    // 247.
    panel->setGeometry(0, kClientSize.height() - kPanelHeight, kClientSize.width(), kPanelHeight);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);

    auto* caption = new QLabel(QStringLiteral("И Слово стало плотию"), panel);
    caption->setObjectName(QStringLiteral("Label1"));
    caption->setGeometry(panel->rect());
    caption->setAlignment(Qt::AlignCenter);
    caption->setFont(captionFont(caption->font(), caption->text(), panel->width() - 6));
    ui::setColour(caption, QPalette::WindowText, ui::currentTheme().accentText);
}

void SplashScreen::showNow() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
    show();
    raise();
}

void SplashScreen::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (painted_) return;
    // Set before the signal, so a repaint caused by a slot cannot emit it again.
    painted_ = true;
    emit firstPainted();
}

SplashTimer::SplashTimer(QObject* parent) : QObject(parent) {
    Tm_ = new QTimer(this);
    Tm_->setObjectName(QStringLiteral("Tm"));
    Tm_->setInterval(1000);
    connect(Tm_, &QTimer::timeout, this, &SplashTimer::TmTimer);
    Tm_->start();
}

void SplashTimer::TmTimer() {
    // Ticks one and two return here; the third makes the count 3 and goes on.
    if (++SplashTicks_ <= kSplashTicks) return;
    // The QPointer is null when no splash was attached or it has already been destroyed.
    if (splash_) {
        splash_->hide();
        splash_->deleteLater();
        splash_ = nullptr;
    }
    Tm_->stop();
}

}  // namespace lexaro::reader
