/*
 * Turns the image library's last error into a ConvertFailure and a ConvertFailure into the English
 * phrase shown for it. Control usually runs from a failed library call through LastLibraryFailure
 * to the caller, and from there to FailureText. Neither function keeps state of its own, and both
 * end in a general answer, so a value they do not know still gets a usable reason.
 */
#include "convert/ConvertFailure.h"

#include "library/ImageLib.h"
#include "text/UiText.h"

const char* FailureText(ConvertFailure failure) {
    // The switch has no default, so a compiler can warn when a new reason lacks its phrase. Other
    // leaves by break and shares the last line with values outside the enum; the result is a
    // string literal, never null, and nobody frees it.
    switch (failure) {
        case ConvertFailure::None:
            return "";
        case ConvertFailure::FileMissing:
            return CORE_TEXT_NOOP("Core", "the file is missing");
        case ConvertFailure::FileUnreadable:
            return CORE_TEXT_NOOP("Core", "the file cannot be read");
        case ConvertFailure::NotAPicture:
            return CORE_TEXT_NOOP("Core", "not a picture this program reads, or damaged");
        case ConvertFailure::TooLarge:
            return CORE_TEXT_NOOP("Core", "too large");
        case ConvertFailure::FolderMissing:
            return CORE_TEXT_NOOP("Core", "the output folder is missing");
        case ConvertFailure::FolderNotWritable:
            return CORE_TEXT_NOOP("Core", "the output folder cannot be written");
        case ConvertFailure::DiskFull:
            return CORE_TEXT_NOOP("Core", "the disk is full");
        case ConvertFailure::NameTooLong:
            return CORE_TEXT_NOOP("Core", "the output name is too long");
        case ConvertFailure::OutsidePicture:
            return CORE_TEXT_NOOP("Core", "the part to cut lies outside the picture");
        case ConvertFailure::FormatNotWritable:
            return CORE_TEXT_NOOP("Core",
                                  "this format cannot be written by the installed image library");
        case ConvertFailure::Other:
            break;
    }
    return CORE_TEXT_NOOP("Core", "the conversion failed");
}

ConvertFailure LastLibraryFailure() {
    // Ask right after the failed call, as another library call on this thread may replace the
    // error. OutsidePicture and FormatNotWritable have no library code here, so they come from the
    // callers' own checks.
    switch (NbImg_GetLastError()) {
        case NB_ERROR_FILE_MISSING:
            return ConvertFailure::FileMissing;
        case NB_ERROR_FILE_UNREADABLE:
            return ConvertFailure::FileUnreadable;
        case NB_ERROR_NOT_PICTURE:
            return ConvertFailure::NotAPicture;
        case NB_ERROR_TOO_LARGE:
            return ConvertFailure::TooLarge;
        case NB_ERROR_FOLDER_MISSING:
            return ConvertFailure::FolderMissing;
        case NB_ERROR_FOLDER_UNWRITABLE:
            return ConvertFailure::FolderNotWritable;
        case NB_ERROR_DISK_FULL:
            return ConvertFailure::DiskFull;
        case NB_ERROR_NAME_TOO_LONG:
            return ConvertFailure::NameTooLong;
        default:
            return ConvertFailure::Other;
    }
}
