#include "ui/accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

namespace lexaro::ui {
namespace {

constexpr char kDecorative[] = "lexaroDecorative";

// Qt offers no way to leave a widget out of the tree; a decorative one says it is not shown.
class DecorativeWidget : public QAccessibleWidget {
public:
    explicit DecorativeWidget(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override {
        QAccessible::State hidden;
        hidden.invisible = true;
        return hidden;
    }
};

QAccessibleInterface* decorativeFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->property(kDecorative).toBool()) return new DecorativeWidget(widget);
    return nullptr;
}

QString standardName(QWidget* widget) {
    if (auto* bar = qobject_cast<QScrollBar*>(widget))
        return bar->orientation() == Qt::Vertical ? QStringLiteral("Вертикальная прокрутка")
                                                  : QStringLiteral("Горизонтальная прокрутка");
    if (qobject_cast<QToolButton*>(widget)) {
        if (qobject_cast<QLineEdit*>(widget->parentWidget())) return QStringLiteral("Очистить поле");
        if (qobject_cast<QToolBar*>(widget->parentWidget()) &&
            widget->objectName() == QLatin1String("qt_toolbar_ext_button"))
            return QStringLiteral("Другие кнопки панели");
    }
    return {};
}

class StandardPartNamer : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->accessibleName().isEmpty())
                if (const QString name = standardName(widget); !name.isEmpty()) widget->setAccessibleName(name);
        }
        return false;
    }
};

}  // namespace

void nameStandardParts(QApplication& application) {
    QAccessible::installFactory(decorativeFactory);
    application.installEventFilter(new StandardPartNamer(&application));
}

void markDecorative(QWidget* widget) {
    widget->setProperty(kDecorative, true);
    widget->setFocusPolicy(Qt::NoFocus);
}

void nameForReaders(QWidget* widget, const QString& name, const QString& description) {
    widget->setAccessibleName(name);
    if (!description.isEmpty()) widget->setAccessibleDescription(description);
    if (auto* box = qobject_cast<QComboBox*>(widget)) {  // its drop-down list and, where typed in, its field
        // Qt on Linux tells a combo box's current item as its name: without a label beside it,
        // what it chooses is heard from the description.
        if (description.isEmpty()) box->setAccessibleDescription(name);
        box->view()->setAccessibleName(name);
        if (QLineEdit* field = box->lineEdit()) field->setAccessibleName(name);
    }
}

}  // namespace lexaro::ui
