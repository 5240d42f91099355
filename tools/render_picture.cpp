// Renders picture strings, one over the other, to a PNG:
//   render_picture [--max] [--zoom N] OUT.png [NAME | --name NAME | STRING | -]...
// A NAME (or --name NAME) draws the game's picture of that name, any other
// argument is a picture string itself ("-" reads strings, one a line, from
// standard input); --list prints every name there is.  For instance
//   render_picture --zoom 2 door.png DoorWall DoorHandleErase DoorOpening
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "drawing/image_platform.h"
#include "engine/platform.h"
#include "picture/picture.h"
#include "picture/picture_list.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bool normal = true;
    int zoom = 1;
    std::string out;
    std::vector<std::string> pictures;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--max") {
            normal = false;
        } else if (arg == "--zoom" && i + 1 < argc) {
            zoom = std::stoi(argv[++i]);
        } else if (arg == "--list") {
            for (const auto& named : picture::NamedPictures()) std::printf("%s\n", named.name);
            return 0;
        } else if (arg == "--name" && i + 1 < argc) {
            const picture::NamedPicture* named = picture::FindPicture(argv[++i]);
            if (!named) {
                std::fprintf(stderr, "no picture named %s (see --list)\n", argv[i]);
                return 2;
            }
            pictures.push_back(named->text);
        } else if (out.empty()) {
            out = arg;
        } else if (arg == "-") {
            for (std::string line; std::getline(std::cin, line);) pictures.push_back(line);
        } else if (const picture::NamedPicture* named = picture::FindPicture(arg)) {
            pictures.push_back(named->text);
        } else {
            pictures.push_back(arg);
        }
    }
    if (out.empty()) {
        std::fprintf(stderr,
                     "usage: render_picture [--max] [--zoom N] OUT.png [NAME | --name NAME | STRING | -]...\n       "
                     "render_picture --list\n");
        return 2;
    }
    ImagePlatform platform(normal);
    advlib::SetPlatform(&platform);
    for (const auto& picture : pictures) {
        picture::DrawPicture(picture);
        int counts[3] = {0, 0, 0};
        for (const auto& prim : picture::ReadPicture(picture).primitives) {
            ++counts[prim.kind == 'L' ? 0 : prim.kind == 'B' ? 1 : 2];
        }
        std::printf("%zu characters: %d primitives (%d lines, %d boxes, %d circles)\n", picture.size(),
                    counts[0] + counts[1] + counts[2], counts[0], counts[1], counts[2]);
    }
    QImage image = platform.picture.Image();
    if (zoom > 1) image = image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return image.save(QString::fromStdString(out)) ? 0 : 1;
}
