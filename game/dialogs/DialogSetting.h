// The settings dialog: the sound and vibration switches and a close button. The options dialog's
// setting button opens it; the dialog manager creates it once and reuses it.
#pragma once

#include "game/dialogs/SwitchDialog.h"

class DialogSetting : public SwitchDialog {};
