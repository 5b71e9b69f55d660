// The output names of a batch run, settled before the first picture is written. The window and
// the command line share it.
//
// Each row's name is its source's stem with the append text and the output format's extension
// (".jpg", ".png", ...), in the output folder (in the row's folder tree there with
// KeepFolderTree) or beside the source (CopyName). Rows are
// named in list order, the checked ones first; a name already taken gets the first free number:
// "a_small-2.jpg", "a_small-3.jpg", ... Taken are the outputs of rows named before, and every
// listed picture, checked or not. Names are compared by the file they reach: the folder by its
// identity (so ".", "..", and symbolic links in the output folder do not hide a clash) and an
// existing file by its identity too (so a symbolic or hard link to a listed picture is taken). A
// source is therefore never an output. Existing files that are not listed, such as the outputs
// of an earlier run of the same list, are replaced: planning the same list again gives the same
// names. A listed file whose name is exactly the output planned for another listed picture is
// that picture's earlier copy (the list was made from a folder that holds copies beside their
// sources): it is not converted, and the new copy replaces it. So running the same job again
// gives the same files.
//
// That is the ExistingFiles setting's Replace. With Number an existing file's name is passed over
// as taken; with Skip the row whose first free name a file holds is not converted (bExists). An
// earlier copy among the listed files is then one of the names the row passed over, and is still
// not converted.
//
// Names held outside the list (heldByOther: a watch's copies of pictures that arrived earlier)
// are taken for every row but the one whose source wrote them, as outputs of rows named before.
//
// Rows unchecked when the plan is made are named after all checked ones: a row checked during
// the run then has a name of its own, and no checked row's name depends on unchecked rows.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "convert/ConvertFailure.h"
#include "naming/CopyName.h"
#include "settings/AppSettings.h"

struct PlannedOutput {
    std::string output;  // empty when no name could be made
    ConvertFailure
        failure;           // why not: NameTooLong past Linux's limits, Other for a bad append text
    bool bRenamed;         // numbered, because the plain name was taken
    std::string copyOf;    // when this row's file is that listed picture's earlier copy, which
                           // is not converted; output is then empty
    bool bExists = false;  // Skip: a file holds output, and the picture is not converted
};

// Whether the name is held by the copy of another picture than source; empty: no name is.
using HeldNameFn = std::function<bool(const std::string& name, const std::string& source)>;

class OutputPlan {
public:
    // Reads the file system (folders and files named by the rows and the names tried) once.
    OutputPlan(const std::vector<PlanRow>& rows, const ConvertSettings& settings,
               const HeldNameFn& heldByOther = {});

    size_t Count() const { return m_outputs.size(); }
    // The output of the row at nRow of the rows planned.
    const PlannedOutput& At(size_t nRow) const { return m_outputs.at(nRow); }

private:
    std::vector<PlannedOutput> m_outputs;
};
