// CollectCoinsLayout: the home screen's collect-coins button, which the day check shows once a
// day. Pressing it starts the daily reward once that exists; until then it does nothing.
#pragma once

namespace topten {

class HomeScreen;
class View;

void BuildCollectCoinsButton(View& column, HomeScreen& home);

}  // namespace topten
