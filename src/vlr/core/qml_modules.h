// The names of the QML modules the program registers its types in, each at version 1.0.
#pragma once

namespace vlr {

inline constexpr char QML_CONTROLLERS_MODULE[] = "VLR.Controllers";
inline constexpr char QML_MODELS_MODULE[] = "VLR.Models";
inline constexpr char QML_COMPONENTS_MODULE[] = "VLR.Components";
inline constexpr char QML_TIMELINE_MODULE[] = "features.timeline";
inline constexpr char QML_CUT_MODULE[] = "features.cut";

}  // namespace vlr
