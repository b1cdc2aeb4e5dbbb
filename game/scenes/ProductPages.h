// The pages the settings dialog leads to, as an editor would have authored them: the credits
// (one row per credited font and library, each opening its licence) and the privacy page (what
// is recorded and where, and the analytics switch). Each is built hidden over the dialog.
#pragma once

namespace engine {
class Transform;
}
class DialogCredits;
class DialogPrivacy;

DialogCredits* BuildDialogCredits(engine::Transform* parent);
DialogPrivacy* BuildDialogPrivacy(engine::Transform* parent);
