/*
 * Turns a C library error number into a sentence in two steps: the number is mapped to a cause,
 * and the cause to an English text that goes through Tr(). The cause is the meeting point of the
 * platforms, since the Windows codes have a mapping of their own but share these sentences. A null
 * sentence is the signal to use the system's text instead.
 */
#include "host/SystemError.h"

#include "host/Translate.h"

#include <cerrno>
#include <cstring>

// The sentences are string literals, so the pointer stays valid and nobody frees it. The switch
// has no default, which lets a compiler that checks enum switches point out a new cause left
// without a sentence.
const char* CauseSentence(SystemCause cause)
{
    switch (cause) {
    case SystemCause::Other:
        return nullptr;
    case SystemCause::NoSpace:
        return N_("There is no space left on the device");
    case SystemCause::PermissionDenied:
        return N_("Access was refused: you do not have permission for it");
    case SystemCause::ReadOnly:
        return N_("The device is read-only or write-protected");
    case SystemCause::NotFound:
        return N_("There is no such file or folder");
    case SystemCause::NotAFolder:
        return N_("A part of the path is not a folder");
    case SystemCause::IsAFolder:
        return N_("It is a folder, not a file");
    case SystemCause::AlreadyThere:
        return N_("Something of that name is there already");
    case SystemCause::DeviceFailed:
        return N_("The device failed to read or write (an input/output error)");
    case SystemCause::DeviceNotReady:
        return N_("The device is not ready: is the card in its reader?");
    case SystemCause::DeviceGone:
        return N_("The device is no longer there");
    case SystemCause::FileTooLarge:
        return N_("The file is too large for this device");
    case SystemCause::TooManyLinks:
        return N_("The path leads through too many links");
    case SystemCause::TooManyLinksToIt:
        return N_("It has too many links to it");
    case SystemCause::NameTooLong:
        return N_("The name or the path is too long");
    case SystemCause::FolderNotEmpty:
        return N_("The folder is not empty");
    case SystemCause::Busy:
        return N_("The device or the file is busy; try again in a moment");
    case SystemCause::InUse:
        return N_("Another program has the file open; close it and try again");
    }
    // Reached only by a value that is none of the enumerators.
    return nullptr;
}

// Error names that some platforms lack stand between #ifdef lines, so the switch compiles without
// them and their numbers, if met, end as Other.
SystemCause CauseOfErrno(int error)
{
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:  // the user's share of the disk is full
#endif
        return SystemCause::NoSpace;
    case EACCES:
    case EPERM:
        return SystemCause::PermissionDenied;
    case EROFS:
        return SystemCause::ReadOnly;
    case ENOENT:
        return SystemCause::NotFound;
    case ENOTDIR:
        return SystemCause::NotAFolder;
    case EISDIR:
        return SystemCause::IsAFolder;
    case EEXIST:
        return SystemCause::AlreadyThere;
    case EIO:
        return SystemCause::DeviceFailed;
#ifdef ENOMEDIUM
    case ENOMEDIUM:
        return SystemCause::DeviceNotReady;
#endif
    case ENODEV:
    case ENXIO:
        return SystemCause::DeviceGone;
    case EFBIG:
        return SystemCause::FileTooLarge;
    case ELOOP:
        return SystemCause::TooManyLinks;
    case EMLINK:
        return SystemCause::TooManyLinksToIt;
    case ENAMETOOLONG:
        return SystemCause::NameTooLong;
    case ENOTEMPTY:
        return SystemCause::FolderNotEmpty;
    case EBUSY:
        return SystemCause::Busy;
#ifdef ETXTBSY
    // Given when a program file is opened for writing while it is being run.
    case ETXTBSY:
        return SystemCause::InUse;
#endif
    default:
        return SystemCause::Other;
    }
}

// Takes the number as a parameter and does not read errno, so a caller should save errno before
// another library call can change it.
std::string ErrnoReason(int error)
{
    if (const char* sentence = CauseSentence(CauseOfErrno(error)))
        return Tr(sentence);
    // strerror may reuse its buffer on a later call; returning a std::string copies the text at
    // once.
    return std::strerror(error);
}
