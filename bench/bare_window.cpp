// The least a Qt 6 Widgets window of the game's kind costs: the game's
// size, a menu bar, a black label, a line edit and the same font.
//   bare_window            -> centred at the game's designed size
//   bare_window --maximised
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <cstring>

#include "drawing/game_font.h"

int main(int argc, char** argv) {
    const bool maximised = argc > 1 && std::strcmp(argv[1], "--maximised") == 0;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setFont(GameFont(9));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFont(GameFont(10.5));
    window.menuBar()
        ->addMenu(QStringLiteral("ﾌｧｲﾙ(&F&ﾌ)"))
        ->addAction(QStringLiteral("ｹﾞｰﾑ終了(&X&ｼ)"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("表示(&V&ﾋ)"));
    window.menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H&ﾍ)"));
    auto* client = new QWidget(&window);
    auto* column = new QVBoxLayout(client);
    auto* picture = new QLabel(client);
    picture->setAutoFillBackground(true);
    QPalette pal = picture->palette();
    pal.setColor(QPalette::Window, Qt::black);
    picture->setPalette(pal);
    picture->setMinimumSize(200, 150);
    auto* line = new QLineEdit(client);
    line->setText(QStringLiteral("［ファイル］－［ゲーム開始］にてスタートです。"));
    column->addWidget(picture, 1);
    column->addWidget(line);
    window.setCentralWidget(client);
    // 8985 x 6375 twips at 96 dpi, as the game's client area.
    window.resize(599, 425 + window.menuBar()->sizeHint().height());
    if (maximised) {
        window.showMaximized();
    } else {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        window.move(screen.center() - QPoint(window.width() / 2, window.height() / 2));
        window.show();
    }
    line->setFocus();
    return app.exec();
}
