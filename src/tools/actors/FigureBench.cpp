/*
 * Runs HelpTest's checks and changes on the bench's own object and writes each outcome to a single
 * label, where a later result replaces the earlier one.
 */
#include "tools/actors/FigureBench.h"

#include "tools/panel/HelpTest.h"

namespace quenby {

ENGINE_COMPONENT(FigureBench);

void FigureBench::Describe(engine::Type<FigureBench>& type) {
    type.Field("heroine", &FigureBench::heroine)
        .Field("report", &FigureBench::report)
        .Operation("CheckMeshes", &FigureBench::CheckMeshes)
        .Operation("CheckChains", &FigureBench::CheckChains)
        .Operation("FlipStiffness", &FigureBench::FlipStiffness)
        .Operation("RemoveSprings", &FigureBench::RemoveSprings);
}

void FigureBench::Start() {
    heroine->SetTestActor();
    heroine->WearSavedLook();
}

void FigureBench::CheckMeshes() {
    const auto broken = HelpTest::CheckInfinityError(&Owner());
    // A null result means that nothing was found. Otherwise the path names the object that was
    // handed back.
    report->SetText(broken ? "Posed at no number: " + broken->Path() : "Every mesh has sound bounds.");
}

void FigureBench::CheckChains() {
    const auto loose = HelpTest::CheckSpringChain(&Owner());
    report->SetText(loose ? "No actor position: " + loose->Path() : "No chain lacks its actor position.");
}

void FigureBench::FlipStiffness() {
    HelpTest::ChangeStiffnessForce(&Owner());
    // The sentence is the same after every press, so it does not tell how often the force has been
    // changed.
    report->SetText("The stiffness of every elastic bone is negated.");
}

void FigureBench::RemoveSprings() {
    HelpTest::DeleteSpringChain(&Owner());
    report->SetText("The elastic bones are gone until this screen opens again.");
}

}  // namespace quenby
