// The message line: a locked one-line text box that keeps the pictures of
// the messages it shows more than once, so that showing one again (each
// turn says "右を向きました。" or "左を向きました。") costs a copy instead
// of laying the Japanese text out and drawing it anew.
#pragma once

#include <QFont>
#include <QHash>
#include <QLineEdit>
#include <QPixmap>
#include <QSet>

#include "ui/without_input_method.h"

// It takes no text from input methods (WithoutInputMethod): letters typed
// there go on in the input line.
class MessageLine : public WithoutInputMethod<QLineEdit> {
    Q_OBJECT
public:
    explicit MessageLine(QWidget* parent);
    using WithoutInputMethod::inputMethodQuery;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;
    // Whether the picture of this text is kept for the box's present look.
    bool HasPictureOf(const QString& text) const { return look_ == CurrentLook() && pictures_.contains(text); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Everything but the text that its pictures depend on.
    struct Look {
        QSize size;
        double ratio = 0;
        qint64 palette = 0;
        qint64 behind = 0;
        QFont font;
        bool enabled = false;
        bool active = false;
        bool operator==(const Look&) const = default;
    };
    Look CurrentLook() const;
    bool DrawsItself() const;
    // The colour of what lies behind it.
    QColor Behind() const;
    // Keeps the picture of the text shown now.
    void KeepPicture();

    static constexpr int kKept = 32;
    Look look_;
    QHash<QString, QPixmap> pictures_;
    // Messages shown once, in this look, whose pictures are not kept yet.
    QSet<QString> shownOnce_;
    // Drawing a picture to keep: the text box's own painting.
    bool drawingPicture_ = false;
    bool keepPending_ = false;
};
