// The result codes of the operator's server: the "code" of an error reply (0 on success).
// No other code is compared anywhere in the app.
#pragma once

#include <cstdint>
#include <string_view>

namespace nk::Constants {

struct ErrorCode {
  static constexpr std::int64_t SUCCESS = 0;
  // Never sent; the client reports it for a success reply that is no JSON object.
  static constexpr std::int64_t UNKNOWN = -1;
  static constexpr std::int64_t AUTHENTICATION_LOGIN_FAILED = 10000000;
  static constexpr std::int64_t AUTHENTICATION_TOKEN_EXPIRED = 10000001;
  static constexpr std::int64_t AUTHENTICATION_SESSION_INVALID = 10000002;
  static constexpr std::int64_t AUTHENTICATION_ACCOUNT_INVALID = 10000003;
  static constexpr std::int64_t AUTHENTICATION_USER_INVALID = 10000004;
  static constexpr std::int64_t AUTHENTICATION_ACCOUNT_LOCKED = 10000005;
  static constexpr std::int64_t AUTHENTICATION_VELTRALOGIN_FAILED = 10000006;
  static constexpr std::int64_t PARAMETER_INVALID = 10010000;
  static constexpr std::int64_t PARAMETER_VALIDATION_FAILED = 10010001;
  static constexpr std::int64_t PARAMETER_PARSE_FAILED = 10010002;
  static constexpr std::int64_t PARAMETER_METHOD_INVALID = 10010003;
  static constexpr std::int64_t DATABASE_CONNECTION_FAILED = 10020000;
  static constexpr std::int64_t DATABASE_SQL_ERROR = 10020001;
  static constexpr std::int64_t DATABASE_TRANSACTION_ERROR = 10020002;
  static constexpr std::int64_t MAINTENANCE_MODE = 10030000;
  static constexpr std::int64_t APPVERSION_NEW_VERSION_AVAILABLE = 11000000;
  static constexpr std::int64_t APPVERSION_REQUST_HEADER_PARMETER_NOT_EXIST = 11000001;
  static constexpr std::int64_t POLICY_NOT_ACCEPT = 11000002;
  static constexpr std::int64_t SHOP_COSTUME_PURCHASED = 20010000;
  static constexpr std::int64_t SHOP_USER_COIN_LACK = 20010001;
  static constexpr std::int64_t SHOP_DATA_ERROR = 20010002;
  static constexpr std::int64_t SHOP_COSTUME_NOT_FOUND = 20010003;
  static constexpr std::int64_t REVIEW_VERSION_CHECK_FAILED = 20020000;
  static constexpr std::int64_t REVIEW_ALREADY_RECEIVED = 20020001;
  static constexpr std::int64_t REVIEW_SNS_ALREADY_RECEIVED = 20020003;
  static constexpr std::int64_t SINARIO_QUALIFY_LV_INVALID = 20040000;
  static constexpr std::int64_t SINARIO_READ_CHECK_INVALID = 20040001;
  static constexpr std::int64_t SINARIO_ITEM_INVALID = 20040002;
  static constexpr std::int64_t PRESENT_NOT_SUPPORT_WITH_RATE = 20050000;
  static constexpr std::int64_t PRESENT_ALREADY_RECEIVED = 20050001;
  static constexpr std::int64_t PRESENT_EXPIRED = 20050002;
  static constexpr std::int64_t WEATHER_CITY_NOT_SET = 20060000;

  // The constant's name for a code ("MAINTENANCE_MODE"), or empty for a code not listed.
  static std::string_view Name(std::int64_t code);
};

}  // namespace nk::Constants
