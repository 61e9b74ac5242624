#pragma once

#include <memory>

#include "engine/render/RenderPass.h"

namespace vantorq {

/// The pass that draws every canvas; hand it to Renderer::AddPass. It needs the renderer's GL context.
std::unique_ptr<RenderPass> MakeUiPass();

}  // namespace vantorq
