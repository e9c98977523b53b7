// The session's flags of the gift offers, never sent to the server: the have...
// flags mark offers that exist, the beShow... flags offers already shown this
// session; the two Frist... flags mark the first showing of two local offers.
#pragma once

#include "engine/core/object.h"

namespace Pelorin::Match3::Datas {

class ActiveState : public engine::Object {
 public:
  bool haveLoginGift = false;
  bool haveSelectCardGift = false;
  bool haveStageGift = false;
  bool beShowLoginGift = false;
  bool beShowSelectCardGift = false;
  bool beShowStageGift = false;
  bool beShowbackGift = false;
  bool beShowGrandTotal = false;
  bool haveGrandTotal = false;
  bool beShowGrandTotalDefualt = false;
  bool haveGrandTotalDefualt = false;
  bool beShowOnfireWatchView = false;
  bool beShowRichMan = false;
  bool havaRichMan = false;
  bool beShowSuperSale = false;
  bool havaSuperSale = false;
  bool haveTearCardGift = false;
  bool haveBigRGift = false;
  bool FristShowDoubleGift = false;
  bool FristShowLocalIceGift = false;
};

}  // namespace Pelorin::Match3::Datas
