// The game's modal boxes in tests and benchmarks: closed as the player
// would close them, and never left open to hang a run.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

// While it lives, answers every message box with OK as soon as it shows,
// and remembers what each said.
class BoxCloser : public QObject {
public:
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon;
    };
    std::vector<Seen> seen;
    // Done while a box is up, just before it is answered.
    std::function<void(QMessageBox*)> whileOpen;

    BoxCloser() { qApp->installEventFilter(this); }
    ~BoxCloser() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                seen.push_back({box->windowTitle(), box->text(), box->icon()});
                QTimer::singleShot(0, box, [this, box] {
                    if (whileOpen) whileOpen(box);
                    box->button(QMessageBox::Ok)->click();
                });
            }
        }
        return false;
    }
};

// While it lives, closes a modal box that is still open after `wait_ms`
// and reports it, by its title and text, through `report`: a test that
// forgot a box fails instead of waiting for it for ever.
class LeftOpenBoxes : public QObject {
public:
    using Report = std::function<void(const QString& title, const QString& text)>;

    LeftOpenBoxes(int wait_ms, Report report) : wait_ms_(wait_ms), report_(std::move(report)) {
        QObject::connect(&poll_, &QTimer::timeout, this, [this] { Look(); });
        poll_.start(50);
    }

private:
    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != box_) {
            box_ = modal;
            open_.start();
            return;
        }
        if (!box_ || open_.elapsed() < wait_ms_) return;
        auto* message = qobject_cast<QMessageBox*>(box_.data());
        report_(box_->windowTitle(), message ? message->text() : QString());
        if (message) {
            message->done(QMessageBox::Ok);
        } else {
            box_->close();
        }
        box_ = nullptr;
    }

    int wait_ms_;
    Report report_;
    QTimer poll_;
    QPointer<QWidget> box_;
    QElapsedTimer open_;
};
