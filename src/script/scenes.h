// Every branch of the scene step, one procedure a scene.
#pragma once

namespace script {

// Dining-kitchen
void Scene110();
void Scene111();
void Scene120();
void Scene121();
void Scene122();
void Scene123();
void Scene125();
void Scene126();
void Scene130();
void Scene140();

// Telephone and computer
void Scene131();
void Scene132();
void Scene141();
void Scene142();
void Scene143();
void Scene144();
void Scene145();

// Money and ending
void Scene139();
void Scene990();
void Scene991();

// Western room
void Scene210();
void Scene211();
void Scene220();
void Scene221();
void Scene222();
void Scene223();
void Scene230();
void Scene231();
void Scene240();
void Scene241();

// Strongbox
void Scene232();
void Scene233();
void Scene234();
void Scene235();
void Scene236();
void Scene237();

}  // namespace script
