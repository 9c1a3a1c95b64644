// BackSteps: how many back actions lead from what is shown now to the home screen, following the
// screen manager's back rules (an advertisement on screen, each pop-up back closes first and an
// open overlay is one step, level complete leads to the level list, each main screen one step
// up). The browser keeps as many history entries above its home entry, so its back button walks
// the same path.
#pragma once

namespace topten {

int BackStepsToHome();

}  // namespace topten
