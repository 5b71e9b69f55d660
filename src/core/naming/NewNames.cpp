#include "naming/NewNames.h"

#include <cstring>

#include "naming/CopyName.h"
#include "naming/OutputPlan.h"

namespace {

// The output as the column shows it.
std::string ShownName(const PlannedOutput& planned, const ConvertSettings& settings) {
    if (planned.output.empty() || !planned.copyOf.empty()) return {};
    std::string folder(settings.OutputPath,
                       strnlen(settings.OutputPath, sizeof settings.OutputPath));
    if (!folder.empty() && folder.back() != '/') folder.push_back('/');
    if (!folder.empty() && planned.output.starts_with(folder))
        return planned.output.substr(folder.size());
    return planned.output.substr(planned.output.rfind('/') + 1);
}

}  // namespace

std::vector<std::string> PlanNewNames(const PicRowSnapshot& rows, const ConvertSettings& settings) {
    PicRowSnapshot listed;
    std::vector<size_t> positions;
    for (size_t n = 0; n < rows.size(); ++n) {
        if (rows[n]->bRemoved) continue;
        listed.push_back(rows[n]);
        positions.push_back(n);
    }
    const std::vector<PlanRow> planRows = PlanRowsOf(listed, settings);
    const OutputPlan plan(planRows, settings);
    std::vector<std::string> names(rows.size());
    for (size_t n = 0; n < planRows.size(); ++n) {
        if (planRows[n].bChecked) names[positions[n]] = ShownName(plan.At(n), settings);
    }
    return names;
}
