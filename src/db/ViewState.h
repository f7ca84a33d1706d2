// The view state of the database: which services, satellites and transponders the pages list,
// and in which order.
#pragma once
#include <cstdint>

// View modes of the service list.
enum ViewMode {
  VIEW_ALL = 0,
  VIEW_SATELLITE = 1,
  VIEW_FAVORITE = 2,
  VIEW_PROVIDER = 3,
  VIEW_CAS = 4,
  VIEW_TRANSPONDER = 6,
  VIEW_ACTIVE_SATELLITES = 7,
  VIEW_USED_TRANSPONDERS = 8,
  VIEW_ALL_HD = 9
};

// Service sort keys (also the sort modes of the "Sort" menu).
enum ServiceSortKey {
  SORT_ORIGINAL = 0,
  SORT_NAME = 1,
  SORT_TRANSPONDER = 4,
  SORT_PROVIDER = 5,
  SORT_SATELLITE = 6
};

// Delivery kinds of the view state.
enum DeliveryKind { DELIVERY_SATELLITE = 1, DELIVERY_TERRESTRIAL = 2, DELIVERY_ANY = 4 };

// The whole view state, set at once when a file is opened.
struct ViewState {
  int viewMode = VIEW_ALL;
  int satellite = -1;
  int casSystem = -1;
  int provider = -1;
  uint32_t favoriteMask = 1;
  int serviceSort = SORT_ORIGINAL;
  int deliveryKind = DELIVERY_SATELLITE;
  int transponder = -1;
  int serviceType = 0;
};
