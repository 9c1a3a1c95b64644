// AccountPopUpLayout: the settings' account pop-ups - the e-mail and password form of "Save
// progress" and "Restore progress", and the question which progress a restore keeps.
#pragma once

namespace topten {

class AccountSettings;
class View;

void BuildAccountPopUps(View& popUpLayer, AccountSettings& account);

}  // namespace topten
