#include "convert/ConvertFailure.h"

#include "library/ImageLib.h"

const char* FailureText(ConvertFailure failure) {
    switch (failure) {
        case ConvertFailure::None:
            return "";
        case ConvertFailure::FileMissing:
            return "the file is missing";
        case ConvertFailure::FileUnreadable:
            return "the file cannot be read";
        case ConvertFailure::NotAPicture:
            return "not a picture this program reads, or damaged";
        case ConvertFailure::TooLarge:
            return "too large";
        case ConvertFailure::FolderMissing:
            return "the output folder is missing";
        case ConvertFailure::FolderNotWritable:
            return "the output folder cannot be written";
        case ConvertFailure::DiskFull:
            return "the disk is full";
        case ConvertFailure::NameTooLong:
            return "the output name is too long";
        case ConvertFailure::OutsidePicture:
            return "the part to cut lies outside the picture";
        case ConvertFailure::FormatNotWritable:
            return "this format cannot be written by the installed image library";
        case ConvertFailure::Other:
            break;
    }
    return "the conversion failed";
}

ConvertFailure LastLibraryFailure() {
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
