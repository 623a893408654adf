#pragma once

#include <QString>

namespace platform {

// The user's special folders, as absolute paths. On Linux these follow the
// XDG variables and HOME, which is how tests point them at a temporary home.
QString ApplicationDataFolder(); // ~/.local/share
QString DesktopFolder();
QString DocumentsFolder();

// Where a file dialog for folder starts: folder itself when it exists,
// otherwise its nearest parent that exists, and the home folder when only
// the root is left (a missing ~/Desktop gives the home folder). Nothing is
// made on the way.
QString NearestExistingFolder(const QString& folder);

// Where a file dialog proposes to save or look: the folder the keeper used
// last for this kind of file (remembered) while it exists, otherwise the
// Desktop, otherwise Documents, otherwise the home folder; whichever exists
// first. Nothing is made: a folder the keeper did not choose stays unmade.
QString ProposedFolder(const QString& remembered = {});

} // namespace platform
