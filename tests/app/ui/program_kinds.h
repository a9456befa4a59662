#pragma once
// The four kinds and the dialogs they add, registered with the frame as the
// program's entry registers them: the tests of this folder run the frame as
// the user gets it, whichever of them ran before in the same process.

#include "tests/swedish/ui/swedish_test_forms.h"

#include "crisscross/ui/child_krs.h"
#include "crisscross/ui/digit_table_form.h"
#include "crossword/ui/child_kriz.h"
#include "crossword/ui/print_form.h"
#include "document/ui/document_window.h"
#include "frame/ui/application.h"
#include "wordsearch/ui/child_osm.h"

inline void registerProgramKinds() {
    registerDocumentKind(wordSearchDocument, [] { return new TMDIChildOsm; });
    registerDocumentKind(crosswordDocument, [] { return new TMDIChildKriz; });
    registerDocumentKind(crissCrossDocument, [] { return new TMDIChildKrs; });
    registerDocumentKind(swedishDocument, [] { return new TMDIChildSveKriz; });
    registerKindForm(KindFormPlace::afterQuestionDialog, tiskkriform);
    registerKindForm(KindFormPlace::afterQuestionDialog, krspiscisform);
    registerSwedishForms();
}
