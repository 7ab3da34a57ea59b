// The installer's steps.
#include "update/installer.h"

#include "pc/dosfile.h"
#include "pc/machine.h"
#include "update/host.h"
#include "update/line_store.h"
#include "update/qwil/qwil.h"
#include "update/readme.h"
#include "update/texts.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Runs the installation from the first prompt to the exit code. The run asks for the game folder
// until the expected files are found there, copies the new files over the old ones, optionally
// rewrites the configuration for the Ultrasound, shows the readme and leaves the DOS side in the
// game folder. The steps share this one state: the program's path gives the source folder, and
// dest_dir must be filled by get_golf_path before the later steps build paths from it. New content
// is written under a temporary name and then renamed, so a failed write leaves the old file in
// place. Fatal errors end the process through patch_error.
InstallerState Installer;

// The files are copied in this order, and a failure stops the run there, with the earlier files
// already replaced.
const UpdateFile UpdateFiles[6] = {
    {"TARNEK.EXE", UT_FILE_EXE},
    {"TARNEK.DAT", UT_FILE_DAT},
    {ReadmeName, UT_FILE_TXT},
    {"GUS0.BIN", UT_FILE_GUS},
    {"ULTRAMID.EXE", UT_FILE_ULTRAMID_EXE},
    {"ULTRAMID.INI", UT_FILE_ULTRAMID_INI},
};

// A copy or a rewrite goes to this name first and is renamed over the old file when whole.
static const char CopyTemp[] = "UPDCOPY.$$$";
// Serves GOLF.CFG and then GOLF.BAT: the first rewrite has renamed or removed it before the second
// begins.
static const char TextTemp[] = "UPDTEXT.$$$";

static uint8_t CopyBuffer[CopyBufferSize];

// The directory keeps its last separator: "C:\BRISOL\TARNEK.EXE" gives "C:" and "\BRISOL\", and a
// bare name gives two empty strings. drive needs three bytes, and dir needs room for the whole
// directory part.
void split_drive_dir(const char* path, char* drive, char* dir) {
    drive[0] = dir[0] = 0;
    if (path[0] && path[1] == ':') {
        drive[0] = path[0];
        drive[1] = ':';
        drive[2] = 0;
        path += 2;
    }
    const char* last = nullptr;
    for (const char* p = path; *p; p++)
        if (*p == '\\' || *p == '/') last = p;
    if (last) {
        size_t n = size_t(last - path + 1);
        std::memcpy(dir, path, n);
        dir[n] = 0;
    }
}

// Whatever follows the last separator of base is dropped. That lets source_dir hold the program's
// own path, but a folder must end in a separator: "C:\GOLF" with "A.TXT" would give "C:\A.TXT".
void path_in_dir(const char* base, const char* name, char* out, size_t size) {
    char drive[3], dir[260];
    split_drive_dir(base, drive, dir);
    std::snprintf(out, size, "%s%s%s", drive, dir, name);
}

void patch_error(const char* message) {
    message_box(message, updateText(UT_FATAL_ERROR));
    // The saved screen comes back first, so that the message printed next stays visible after the
    // exit.
    load_dos_screen();
    std::fputs(updateText(UT_NOT_COMPLETED), stderr);
    pcExit(255);
}

static bool canOpen(const char* name) {
    char path[300];
    path_in_dir(Installer.dest_dir, name, path, sizeof path);
    DosFile* f = dosOpen(path, "rb");
    if (!f) return false;
    dosClose(f);
    return true;
}

void get_golf_path() {
    static char initial[PathFieldLength + 1];
    static Label label;
    static Field field;
    std::snprintf(initial, sizeof initial, "%s",
                  Installer.default_dir[0] ? Installer.default_dir : "C:\\BRISOL\\");
    label = Label{2,       2,      FIELD_PATH, &Qwil.colours.scheme[8], updateText(UT_PATH_LABEL),
                  nullptr, nullptr};
    // Set once, outside the loop: read_form replaces the value with the text entered, so after a
    // refusal the form opens again with that text ready to be corrected. The static initial buffer
    // is not the library's and is left alone when the value is replaced.
    field = Field{18, 2, PathFieldWidth, initial, nullptr, nullptr, PathFieldLength};
    for (;;) {
        Form* f = create_form(-1, -1, 80, 5, updateText(UT_TITLE), updateText(UT_PRESS_ENTER),
                              &label, &field, 1, nullptr, 0, 0);
        if (!f) patch_error(updateText(UT_ABORTED));
        if (read_form(f, 1) == -1) {
            close_form(f);
            patch_error(updateText(UT_ABORTED));
        }
        close_form(f);
        // A field left blank comes back without a value and is treated as an empty path.
        const char* typed = field.value ? static_cast<const char*>(field.value) : "";
        host_game_folder(typed, Installer.dest_dir, sizeof Installer.dest_dir);
        if (!canOpen("TARNEK.EXE")) {
            message_box(updateText(UT_NO_EXE), updateText(UT_TITLE));
        } else if (!canOpen("GOLF.BAT")) {
            message_box(updateText(UT_NO_BAT), updateText(UT_TITLE));
        } else if (!canOpen("GOLF.CFG")) {
            message_box(updateText(UT_NO_CFG), updateText(UT_TITLE));
        } else {
            break;
        }
    }
    message_box(updateText(UT_VERIFIED), updateText(UT_TITLE));
}

// The share of the file copied so far, in the copy window.
static void showProgress(long copied, long length) {
    constexpr int ProgressLine = 3;
    // An empty length would divide by zero below, and without a focused window there is nowhere to
    // draw.
    if (!QwilStack.focus || length <= 0) return;
    char text[16];
    // The product is taken in 64 bits because 32 would overflow once copied passes 21474836 bytes.
    std::snprintf(text, sizeof text, " %3ld%% ", long(int64_t(copied) * 100 / length));
    put_window_text_centre(ProgressLine, QwilStack.focus->textColour, text);
    qwil_show();
}

void copy_file(const char* source, const char* destination) {
    char error[400];
    DosFile* in = dosOpen(source, "rb");
    if (!in) {
        std::snprintf(error, sizeof error, updateText(UT_ERROR_OPENING), source);
        patch_error(error);
    }
    char temp[300];
    // The temporary file lies in the destination's folder, so that the final step is a rename
    // within one folder.
    path_in_dir(destination, CopyTemp, temp, sizeof temp);
    DosFile* out = dosOpen(temp, "wb");
    if (!out) {
        dosClose(in);
        std::snprintf(error, sizeof error, updateText(UT_ERROR_CREATING), destination);
        patch_error(error);
    }
    // Does not return, since patch_error ends the process; the copy loop relies on this after a
    // short read or write. Both files must still be open when it is called.
    auto fail = [&](const char* format, const char* path) {
        dosClose(in);
        dosClose(out);
        dosRemove(temp);
        std::snprintf(error, sizeof error, format, path);
        patch_error(error);
    };
    dosSeek(in, 0, SEEK_END);
    long length = dosTell(in);
    dosSeek(in, 0, SEEK_SET);
    long copied = 0;
    while (copied < length) {
        size_t chunk = size_t(length - copied);
        // A file of 70000 bytes goes in chunks of 30000, 30000 and 10000, shown as 42%, 85% and
        // 100%.
        if (chunk > CopyBufferSize) chunk = CopyBufferSize;
        if (dosRead(CopyBuffer, 1, chunk, in) != chunk) fail(updateText(UT_ERROR_READING), source);
        if (dosWrite(CopyBuffer, 1, chunk, out) != chunk)
            fail(updateText(UT_ERROR_WRITING), destination);
        copied += long(chunk);
        showProgress(copied, length);
    }
    // Buffered data is forced out while the old file is still untouched, so a write error that
    // shows up late does not cost the player that file.
    if (dosFlush(out) != 0) fail(updateText(UT_ERROR_WRITING), destination);
    dosClose(in);
    int closed = dosClose(out);
    // The permissions are set before the rename, so the file has them from the moment it takes its
    // final name. A failure here does not stop the copy.
    host_copy_mode(source, temp);
    // Both files are closed by now, so this path cleans up by itself instead of calling fail,
    // which would close them again.
    if (closed != 0 || dosReplace(temp, destination) != 0) {
        dosRemove(temp);
        std::snprintf(error, sizeof error, updateText(UT_ERROR_WRITING), destination);
        patch_error(error);
    }
}

// Where a file lies on the update disc: the English readme below its folder when the disc
// has it, every other file (and the German readme) in its place.
static void sourceOf(const UpdateFile& file, char* out, size_t size) {
    if (QwilEdition == QWIL_ENGLISH && std::strcmp(file.name, ReadmeName) == 0) {
        char folder[300];
        path_in_dir(Installer.source_dir, EnglishReadmeFolder, folder, sizeof folder);
        int n = std::snprintf(out, size, "%s\\%s", folder, file.name);
        // A path cut short by snprintf is not tried; like a file that cannot be opened, it leads
        // to the ordinary place below.
        DosFile* f = n > 0 && size_t(n) < size ? dosOpen(out, "rb") : nullptr;
        if (f) {
            dosClose(f);
            return;
        }
    }
    path_in_dir(Installer.source_dir, file.name, out, size);
}

void copy_updated_files() {
    for (const auto& file : UpdateFiles) {
        // The window stays open during the copy because showProgress draws its percentage in the
        // focused window.
        Window* w = message_box_leave(updateText(file.message), updateText(UT_TITLE),
                                      updateText(UT_COPYING));
        cursor(0, 0);
        sourceOf(file, Installer.source_file, sizeof Installer.source_file);
        path_in_dir(Installer.dest_dir, file.name, Installer.dest_file, sizeof Installer.dest_file);
        copy_file(Installer.source_file, Installer.dest_file);
        destroy_window(w);
    }
}

void install_GUS_support() {
    static char answer;
    static Label label;
    static Field field;
    // The proposed answer is Y when the ULTRASND environment variable exists, whatever it
    // contains.
    answer = std::getenv("ULTRASND") ? 'Y' : 'N';
    label = Label{
        2, 2, FIELD_YES_NO, &Qwil.colours.scheme[8], updateText(UT_GUS_QUESTION), nullptr, nullptr};
    field = Field{40, 2, 1, &answer, nullptr, nullptr};
    Form* f = create_form(-1, -1, 42, 5, updateText(UT_TITLE), updateText(UT_PRESS_ENTER), &label,
                          &field, 1, nullptr, 0, 0);
    if (!f) return;
    // Esc is not accepted here, so the form ends with Enter; N or an emptied field skips the
    // set-up.
    read_form(f, 0);
    close_form(f);
    if (!field.value || *static_cast<const char*>(field.value) != 'Y') return;

    char path[300], temp[300];
    path_in_dir(Installer.dest_dir, "GOLF.CFG", path, sizeof path);
    path_in_dir(Installer.dest_dir, TextTemp, temp, sizeof temp);
    int rc = rewrite_text_file(path, temp, REWRITE_CFG);
    if (rc == 1) patch_error(updateText(UT_CFG_OPEN_FAILED));
    if (rc == 2) patch_error(updateText(UT_CFG_CREATE_FAILED));
    path_in_dir(Installer.dest_dir, "GOLF.BAT", path, sizeof path);
    // GOLF.CFG has already been replaced at this point, so an error from here on leaves it
    // changed.
    rc = rewrite_text_file(path, temp, REWRITE_BAT);
    if (rc == 1) patch_error(updateText(UT_BAT_OPEN_FAILED));
    if (rc == 2) patch_error(updateText(UT_BAT_CREATE_FAILED));
    message_box(updateText(UT_CONFIG_WRITTEN), updateText(UT_TITLE));
}

void read_updated_readme() {
    char path[300];
    path_in_dir(Installer.dest_dir, ReadmeName, path, sizeof path);
    ViewFile* v =
        create_view_file(-2, -2, Qwil.screenwidth, Qwil.screenheight, path, 1, nullptr, nullptr, 0);
    // A readme that cannot be shown does not make the installation fail.
    if (!v) return;
    read_view_file(v);
    close_view_file(v);
}

void change_CD() {
    char drive[3], dir[260];
    split_drive_dir(Installer.dest_dir, drive, dir);
    if (drive[0]) dosSetDrive(std::toupper(uint8_t(drive[0])) - 'A');
    size_t n = std::strlen(dir);
    // The root "\" has length 1 and keeps its separator.
    if (n > 1) dir[n - 1] = 0; // "\GOLF\" -> "\GOLF"
    dosChdir(dir[0] ? dir : "\\");
    host_report_game_folder(Installer.dest_dir);
}

void run_update(const char* programPath) {
    pcPrint(updateText(UT_BANNER));
    // Must come before the first window, since both patch_error and the normal end restore this
    // screen.
    save_dos_screen();
    std::snprintf(Installer.source_dir, sizeof Installer.source_dir, "%s", programPath);
    get_golf_path();
    copy_updated_files();
    install_GUS_support();
    read_updated_readme();
    load_dos_screen();
    pcPrint(updateText(UT_DONE));
    change_CD();
    pcExit(0);
}
