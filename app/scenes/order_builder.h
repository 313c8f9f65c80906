// The order paper at the screen's top edge, the order bubble over the kitchen and the shade
// behind an accepted order, in the kitchen's interface, with the designer's values.
#pragma once

namespace engine {
class Transform;
}
namespace Vorozedo {
class OrderManager;
}

namespace order_builder {

// Builds them under PAGE (the kitchen's interface canvas); the manager holds the paper and the
// bubble. The shade, then the paper, then the bubble: what PAGE gets later draws over them.
Vorozedo::OrderManager* BuildOrders(engine::Transform* page);

}  // namespace order_builder
