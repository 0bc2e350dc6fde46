/*
 * Gives tests a complete set of game tables in a few readable lines. Text parses any protobuf
 * message from its text format, and SmallTables uses it to build the configuration. The entries
 * refer to one another by id, so a change to one may need changes in others.
 */
#pragma once

#include <stdexcept>
#include <string>

#include <google/protobuf/text_format.h>

#include "protocol/messages/dtos.h"

namespace PZ {

// A message from its text format.
template <class Message>
Message Text(const std::string& text) {
  Message message;
  // A misspelt field or a bad value fails the parse, and the exception carries the whole text.
  // Without the throw, a test would go on with a message filled only in part.
  if (!google::protobuf::TextFormat::ParseFromString(text, &message)) {
    throw std::invalid_argument(text);
  }
  return message;
}

// Game tables that are small enough to calculate with by hand.
inline Plovik::ConfigDto SmallTables() {
  // Prices are negative amounts: LEVEL_2 takes -30 of currency 2. Some entries are irregular: the
  // hint product "UNKNOWN" is not in the shop, two hint costs leave out their step, stage 3 has no
  // goal item, and skin 12 stands before 11.
  return Text<Plovik::ConfigDto>(R"(
    metadata { hash: "small" }
    currency_template_list { id: 1 name: "COIN" max_value: 1000 }
    currency_template_list { id: 2 name: "TIKLO_PARTS" max_value: 500 }
    currency_template_list { id: 3 name: "CLEAR_DATA" max_value: 99 }
    income_template_list { id: 1 period: 60 payout_currency_item { template_id: 1 value: 5 } }
    income_template_list { id: 2 period: 600 payout_currency_item { template_id: 1 value: 1 } }

    shop_product_template_list { product_id: "TREASURE_BOX" price { template_id: 3 value: -5 } }
    shop_product_template_list { product_id: "LEVEL_2" price { template_id: 2 value: -30 } }
    shop_product_template_list { product_id: "HINT" price { template_id: 1 value: -30 } }
    tiklo_upgrade_template_list { level: 2 product_id: "LEVEL_2" }
    hint_cost_template_list { step_idx: 7 product_id: "HINT" }
    hint_cost_template_list { product_id: "LEVEL_2" }
    hint_cost_template_list { product_id: "UNKNOWN" }

    stage_template_list { id: 1 goal_currency_item { value: 10 } goal_currency_item_max_bonus_value: 1 }
    stage_template_list {
      id: 2
      goal_currency_item { value: 10 }
      currency_item_multiple_in_play { template_id: 2 multiple: 9 }
      currency_item_multiple_in_play { template_id: 1 multiple: 1.5 }
    }
    stage_template_list { id: 3 goal_currency_item_max_bonus_value: 3 }
    puzzle_guide_list { id: 4 puzzle_hashes: ["first", "second"] }

    skin_part_template_list { id: 1 name: "HEAD" }
    skin_part_template_list { id: 2 name: "BODY" }
    skin_template_list { id: 12 name: "Crown" skin_part_template_id: 1 }
    skin_template_list { id: 11 name: "Cap" skin_part_template_id: 1 }
    skin_template_list { id: 21 name: "Fox" skin_part_template_id: 2 }
  )");
}

}  // namespace PZ
