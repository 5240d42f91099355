# What an install of the game holds, under the prefix /usr.
set(game_files
  usr/games/divudovud
  usr/share/applications/${APP_ID}.desktop
  usr/share/icons/hicolor/16x16/apps/${APP_ID}.png
  usr/share/icons/hicolor/24x24/apps/${APP_ID}.png
  usr/share/icons/hicolor/32x32/apps/${APP_ID}.png
  usr/share/icons/hicolor/48x48/apps/${APP_ID}.png
  usr/share/icons/hicolor/64x64/apps/${APP_ID}.png
  usr/share/icons/hicolor/128x128/apps/${APP_ID}.png
  usr/share/icons/hicolor/256x256/apps/${APP_ID}.png
  usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
  usr/share/man/man6/divudovud.6.gz
  usr/share/metainfo/${APP_ID}.metainfo.xml
)
# The documents as the sources have them (cmake --install) ...
set(plain_doc_files usr/share/doc/divudovud/CHANGELOG.md usr/share/doc/divudovud/LICENSE)
# ... and as Debian wants them, with what lintian is told (the .debs).
set(debian_files usr/share/doc/divudovud/changelog.gz usr/share/doc/divudovud/copyright
  usr/share/lintian/overrides/divudovud)

# Fails with the differences when `actual` is not the list `expected`.
function(expect_same_files what actual expected)
  list(SORT actual)
  list(SORT expected)
  if(NOT actual STREQUAL expected)
    set(missing ${expected})
    list(REMOVE_ITEM missing ${actual})
    set(extra ${actual})
    list(REMOVE_ITEM extra ${expected})
    message(FATAL_ERROR "${what}: missing [${missing}], unexpected [${extra}]")
  endif()
endfunction()
