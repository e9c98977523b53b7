-- Country codes that have a flag picture, in picker order.
return {
  "US", "GB", "DE", "FR", "ES", "IT", "NL", "SE", "NO", "DK", "FI", "PL", "PT", "BR", "MX",
  "AR", "CA", "AU", "NZ", "JP", "KR", "CN", "TW", "IN", "ID", "TH", "VN", "TR", "ZA",
}
