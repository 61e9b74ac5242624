#include "frame/shared/CurveManager.h"

#include <map>

#include "frame/files/JsonRecords.h"

namespace vantorq::CurveManager {
namespace {

/// A row of the curve table: values at evenly spaced times from 0 to 1.
struct CurveRow {
    CurveType type;
    std::vector<float> values;

    static void Fields(auto&& field) {
        field("type", &CurveRow::type);
        field("values", &CurveRow::values);
    }
};

std::map<CurveType, Curve> LoadCurves() {
    std::map<CurveType, Curve> curves;
    for (const CurveRow& row :
         JsonRecords::Load<std::vector<CurveRow>>("curves.json").value_or(std::vector<CurveRow>{})) {
        std::vector<Curve::Key> keys;
        for (const float value : row.values) keys.push_back({keys.size() / (row.values.size() - 1.f), value});
        curves[row.type] = Curve(std::move(keys));
    }
    return curves;
}

}  // namespace

const Curve& GetCurve(CurveType type) {
    static std::map<CurveType, Curve> curves = LoadCurves();
    static const Curve kFlat;
    // A value that names no curve is the caller's slip and is answered flat; a member without its curve is missing art.
    if (EnumName(type).empty()) {
        Log::Info("couldn't find curve type");
        return kFlat;
    }
    if (!curves.contains(type)) Log::Error("couldn't find curve type {}", EnumName(type));
    return curves[type];
}

const Curve& GetInverseCurve(CurveType type) {
    return GetCurve(type == CurveType::Exponential ? CurveType::Logarithmic : CurveType::Exponential);
}

}  // namespace vantorq::CurveManager
