// The start screen's lettering, in the list of named pictures beside the
// rooms' own.
#include "picture/picture_list.h"
#include "script/title_pictures.h"

namespace script {

namespace {

const picture::NamedPicture kPictures[] = {
    {"Title1", pictures::Title1},
    {"Title2", pictures::Title2},
    {"Title3", pictures::Title3},
};

const bool kRegistered = (picture::RegisterPictures(kPictures), true);

}  // namespace

}  // namespace script
