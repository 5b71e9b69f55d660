// The question both pages' "Convert Now!" ask when the output folder does not exist: the
// options dialog keeps a folder that is not there yet (a card not made, a folder removed since).
#pragma once

class QString;
class QWidget;

// True when the conversion may go on: szFolder is empty (copies go beside their sources), exists,
// or the user said Yes and it was made with its parents. A folder that cannot be made is said.
bool MakeMissingOutputFolder(QWidget* pOwner, const QString& szFolder);
