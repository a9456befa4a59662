// grilpad: the Mindgrid! puzzle workshop.
#include "app/program_kinds.h"
#include "frame/ui/application.h"
#include "platform/core/textfile.h"
#include "wordsearch/ui/analyzer_start.h"

int main(int argc, char** argv) {
    // A save over the file-size limit fails with its message; nothing open is lost.
    ignoreFileSizeSignal();
    // Copies handed to analyzers of earlier runs that have all ended.
    removeUnusedAnalyzerCopyFolders();
    registerProgramKinds();
    return runGrilpad(argc, argv);
}
