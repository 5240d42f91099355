#include "ui/screen_reader.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "ui/menus.h"
#include "ui/picture_box.h"

namespace screen_reader {

namespace {

// The picture area: an image whose description is what it shows now.
class PictureAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit PictureAccessible(PictureBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) return Box()->Description();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast matters because the class has two bases: the caller turns the void pointer
        // straight back into the image interface, so it must point at that part of the object.
        if (t == QAccessible::ImageInterface) return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString imageDescription() const override { return Box()->Description(); }
    QSize imageSize() const override { return Box()->contentsRect().size(); }
    // Given in screen coordinates, and like imageSize() for the contents without the frame, so
    // that both describe the same rectangle.
    QPoint imagePosition() const override { return Box()->mapToGlobal(Box()->contentsRect().topLeft()); }

private:
    PictureBox* Box() const { return static_cast<PictureBox*>(widget()); }
};

// The game's own menus, the bar or a pop-up, that list this action.
QWidget* OwnerOf(QAction* action) {
    for (QObject* object : action->associatedObjects()) {
        auto* widget = qobject_cast<QWidget*>(object);
        const bool ours = qobject_cast<GameMenu*>(object) || qobject_cast<GameMenuBar*>(object);
        // The first match wins, so an action listed in several of the game's menus is reported as
        // belonging to one of them.
        if (ours && widget->actions().contains(action)) return widget;
    }
    return nullptr;
}

// An item of the game's menus, named as its caption is seen.  Otherwise it
// is what Qt makes of a menu item: its place, state, pop-up and action.
class MenuItemAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    // The base class holds the action and owner_ the menu or bar. Both are guarded pointers that
    // turn null when their object is deleted, and isValid() is then false.
    MenuItemAccessible(QWidget* owner, QAction* action) : QAccessibleObject(action), owner_(owner) {}

    bool isValid() const override { return QAccessibleObject::isValid() && owner_; }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_.data()); }
    // The only child an item can have is its pop-up menu, at index 0; child() and indexOfChild()
    // keep to the same numbering.
    int childCount() const override { return Action()->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && Action()->menu() ? QAccessible::queryAccessibleInterface(Action()->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && Action()->menu() && child->object() == Action()->menu() ? 0 : -1;
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return SeenCaption(Action()->text());
        if (t == QAccessible::Accelerator) {
            // Alt and the Latin letter open a menu of the bar; in an open
            // menu the letter alone chooses an item.
            const QChar latin = LatinAccessKey(Action()->text()).toUpper();
            // Without a Latin access letter no shortcut is reported. With the letter S, an item of
            // the bar gives "Alt+S" and an item of a pop-up "S".
            if (latin.isNull()) return {};
            return qobject_cast<QMenuBar*>(owner_.data()) ? QStringLiteral("Alt+") + latin : QString(latin);
        }
        return {};
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!owner_->isVisible() || !Action()->isVisible()) s.invisible = true;
        // The owner is either a menu or a bar, so at most one of these two casts succeeds and the
        // second cannot overwrite the first. rect() relies on the same.
        if (auto* menu = qobject_cast<QMenu*>(owner_.data())) s.focused = menu->activeAction() == Action();
        if (auto* bar = qobject_cast<QMenuBar*>(owner_.data())) s.focused = bar->activeAction() == Action();
        if (!Action()->isEnabled()) s.disabled = true;
        return s;
    }
    QRect rect() const override {
        QRect r;
        if (auto* menu = qobject_cast<QMenu*>(owner_.data())) r = menu->actionGeometry(Action());
        if (auto* bar = qobject_cast<QMenuBar*>(owner_.data())) r = bar->actionGeometry(Action());
        // actionGeometry() is relative to the owner, while a screen reader expects screen
        // coordinates: an item at (5, 20) in a menu at (100, 200) is reported at (105, 220).
        return r.translated(owner_->mapToGlobal(QPoint(0, 0)));
    }

    QStringList actionNames() const override { return {Action()->menu() ? showMenuAction() : pressAction()}; }
    void doAction(const QString& name) override {
        // A tool can ask for an action at any time, so a disabled item has to be refused here.
        if (!Action()->isEnabled()) return;
        if (name == pressAction()) {
            Action()->trigger();
        } else if (name == showMenuAction()) {
            // Showing works as a toggle: if the pop-up is already open it is hidden, otherwise the
            // item is made the active one of its bar or menu.
            if (Action()->menu() && Action()->menu()->isVisible()) {
                Action()->menu()->hide();
            } else if (auto* bar = qobject_cast<QMenuBar*>(owner_.data())) {
                bar->setActiveAction(Action());
            } else if (auto* menu = qobject_cast<QMenu*>(owner_.data())) {
                menu->setActiveAction(Action());
            }
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAction* Action() const { return static_cast<QAction*>(object()); }
    QPointer<QWidget> owner_;
};

// The key is a class name with its namespace, which is why the notice is matched as
// "screen_reader::Notice". The static casts rest on that match. An action outside the game's menus
// falls through to null.
QAccessibleInterface* Factory(const QString& key, QObject* object) {
    if (key == QLatin1String("PictureBox")) return new PictureAccessible(static_cast<PictureBox*>(object));
    if (key == QLatin1String("screen_reader::Notice"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    if (key == QLatin1String("QAction")) {
        auto* action = static_cast<QAction*>(object);
        if (QWidget* owner = OwnerOf(action)) return new MenuItemAccessible(owner, action);
    }
    return nullptr;
}

}  // namespace

void Install() { QAccessible::installFactory(Factory); }

bool Listening() { return QAccessible::isActive(); }

void DescriptionChanged(QWidget* widget) {
    // The event can live on the stack, as it is handled before updateAccessibility() returns. It
    // carries no text; the new words are fetched through the picture's description.
    QAccessibleEvent changed(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

QString SeenCaption(const QString& caption) {
    QString seen;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            // Of a doubled mark the second is kept and skipped over, so it cannot start a new
            // pair; a single one, even at the very end, is dropped. "A&&B&C" becomes "A&BC".
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) seen += caption[++i];
            continue;
        }
        seen += caption[i];
    }
    return seen;
}

Notice::Notice(QWidget* parent) : QWidget(parent) {
    // The notice must never take the keyboard focus or a mouse click away from the game, although
    // it is shown as a real child widget.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

void Notice::Say(const QString& text) {
    // Shown again with its new text: that is what a screen reader says.
    hide();
    setAccessibleName(text);
    show();
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
namespace {

// Orca 43 says a new description of the control with the focus as it is,
// with no role word before it, but Qt 6.4's bridge sends the control itself
// in place of the description's text.  So the window sends the event on the
// bridge's own connection to the accessibility bus, as the bridge would,
// with the text; a second event with no text (which is not said) leaves the
// control's description empty again in the screen reader's copy of it.
bool SayAsDescription(QWidget* focus, const QString& text) {
    QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface* iface = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    if (!bus.isConnected() || !iface) return false;
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(iface));
    const auto send = [&](const QString& description) {
        QDBusMessage event = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                        QStringLiteral("PropertyChange"));
        QDBusArgument application;
        application.beginStructure();
        application << bus.baseService() << QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"));
        application.endStructure();
        event << QStringLiteral("accessible-description") << 0 << 0 << QVariant::fromValue(QDBusVariant(description))
              << QVariant::fromValue(application);
        return bus.send(event);
    };
    return send(text) && send(QString());
}

}  // namespace
#endif

int HearingTime(const QString& text) {
    // Some six letters of Japanese a second, with a moment to start.
    return static_cast<int>(std::min<qsizetype>(300 + 160 * text.size(), 8000));
}

void Say(QWidget* window, Notice*& notice, const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    Q_UNUSED(notice);
    QAccessibleAnnouncementEvent event(window, text);
    QAccessible::updateAccessibility(&event);
#else
    // Said by the control with the focus, where the screen reader listens;
    // else by the notice, which comes with its role's name.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == window->window() && SayAsDescription(focus, text)) return;
    if (!notice) notice = new Notice(window);
    notice->Say(text);
#endif
}

}  // namespace screen_reader
