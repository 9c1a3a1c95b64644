// AccessibilityStrings: the texts of the calmer-motion and text-size settings, in the twelve
// languages of the string table (one column per language index 0-11; any other index gets
// English).
#pragma once

namespace topten {

struct AccessibilityColumn {
    const char* reduceMotion;  // the switch's row
    const char* textSize;      // the choice's row
    const char* textNormal;    // its two values
    const char* textLarge;
};

const AccessibilityColumn& AccessibilityColumnFor(int languageIndex);

}  // namespace topten
